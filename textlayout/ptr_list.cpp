#include "textlayout/ptr_list.h"

PtrList::~PtrList() { clear(); }

PtrListNode* PtrList::insert(PtrListNode* node, void* item) {
  if (node == nullptr) {
    if (first_ == nullptr) {
      first_ = new PtrListNode{item, nullptr};
      first_->next = first_;  // a ring of one
      count_ = 1;
      return first_;
    }
    // Placing the item before first and then advancing first makes it the last item.
    PtrListNode* holder = insert(first_, item);
    first_ = holder->next;
    return holder;
  }
  // The node's old item moves into a new successor, so the node itself takes the new item
  // and nobody needs a pointer to the predecessor.
  node->next = new PtrListNode{node->item, node->next};
  node->item = item;
  ++count_;
  return node;
}

PtrListNode* PtrList::remove(PtrListNode* node) {
  if (--count_ == 0) {
    first_ = nullptr;
    delete node;
    return nullptr;
  }
  // The successor's item moves into the node and the successor is freed instead.
  PtrListNode* successor = node->next;
  node->item = successor->item;
  node->next = successor->next;
  if (successor == first_) first_ = node;
  delete successor;
  return node;
}

void PtrList::clear() {
  while (count_ > 0) remove(first_);
}
