#pragma once
// A ring list of untyped pointers. The list owns its nodes, never its items (a TextBox's list
// takes its nodes from the box's layout arena instead of new, and the arena frees them). There is no tail
// pointer: the last node points back to the first, so appending, prepending and removing the
// first item all take constant time. Insert and remove move items between nodes instead of
// relinking them, so a node may hold a different item after the list changes.

#include <cassert>
#include <cstddef>
#include <utility>

namespace ordavine {

class TextBox;

struct PtrListNode {
  // A constructor rather than aggregate initialisation: clang's static analyzer loses the
  // fields of an aggregate made by a new-expression and then reports them as unset.
  PtrListNode(void* nodeItem, PtrListNode* nodeNext) : item(nodeItem), next(nodeNext) {}

  void* item;
  PtrListNode* next;
};

class PtrList {
public:
  PtrList() = default;
  ~PtrList() { clear(); }
  PtrList(const PtrList&) = delete;
  PtrList& operator=(const PtrList&) = delete;

  // With a node: places item before the item that node holds. With null: places it last.
  // Returns the node that now holds item.
  PtrListNode* insert(PtrListNode* node, void* item);
  // Removes the item that node holds. Returns the node that now holds the item that followed
  // it, or null when the list has become empty.
  PtrListNode* remove(PtrListNode* node);
  // Moves every item of other to the end of this list, in order, leaving other empty. Takes
  // constant time: no node is made or freed.
  void splice(PtrList& other);
  // Removes every item; the items themselves are not touched.
  void clear() {
    while (count_ > 0) remove(first_);
  }

  std::ptrdiff_t count() const { return count_; }
  PtrListNode* first() const { return first_; }

private:
  // A TextBox takes its nodes from its tree's arena and lets them go with it.
  friend class TextBox;
  // insert with a node from makeNode(item, next).
  template <class MakeNode>
  PtrListNode* insertWith(PtrListNode* node, void* item, MakeNode makeNode);
  // remove, handing the node that left the ring to the caller through unlinked.
  PtrListNode* unlink(PtrListNode* node, PtrListNode*& unlinked);
  // Empties the list without touching its nodes, which the caller frees.
  void forget() {
    first_ = nullptr;
    count_ = 0;
  }

  std::ptrdiff_t count_ = 0;  // every item has a node in memory, so this cannot overflow
  PtrListNode* first_ = nullptr;
};

// Inline: a run inserts and removes tens of thousands of items.
inline PtrListNode* PtrList::insert(PtrListNode* node, void* item) {
  return insertWith(
      node, item, [](void* nodeItem, PtrListNode* nodeNext) { return new PtrListNode(nodeItem, nodeNext); });
}

inline PtrListNode* PtrList::remove(PtrListNode* node) {
  PtrListNode* unlinked = nullptr;
  PtrListNode* holder = unlink(node, unlinked);
  delete unlinked;
  return holder;
}

template <class MakeNode>
PtrListNode* PtrList::insertWith(PtrListNode* node, void* item, MakeNode makeNode) {
  if (node == nullptr) {
    if (first_ == nullptr) {
      first_ = makeNode(item, nullptr);
      first_->next = first_;  // a ring of one
      count_ = 1;
      return first_;
    }
    // Placing the item before first and then advancing first makes it the last item.
    PtrListNode* holder = insertWith(first_, item, makeNode);
    first_ = holder->next;
    return holder;
  }
  // The node's old item moves into a new successor, so the node itself takes the new item
  // and nobody needs a pointer to the predecessor.
  node->next = makeNode(node->item, node->next);
  node->item = item;
  ++count_;
  return node;
}

inline PtrListNode* PtrList::unlink(PtrListNode* node, PtrListNode*& unlinked) {
  assert(node != nullptr && count_ > 0);
  if (--count_ == 0) {
    first_ = nullptr;
    unlinked = node;
    return nullptr;
  }
  // The successor's item moves into the node and the successor leaves the ring instead.
  PtrListNode* successor = node->next;
  node->item = successor->item;
  node->next = successor->next;
  if (successor == first_) first_ = node;
  unlinked = successor;
  return node;
}

inline void PtrList::splice(PtrList& other) {
  if (other.first_ == nullptr) return;
  if (first_ == nullptr) {
    first_ = other.first_;
  } else {
    // Exchanging the successors of the two first nodes joins the rings as this list's first
    // item, other's second to last, other's first, this list's second to last. Exchanging
    // the two first items as well, the ring read from other's first node is this list's
    // items, then other's.
    PtrListNode* own = first_;
    PtrListNode* theirs = other.first_;
    std::swap(own->next, theirs->next);
    std::swap(own->item, theirs->item);
    first_ = theirs;
  }
  count_ += other.count_;
  other.first_ = nullptr;
  other.count_ = 0;
}

class PtrListIterator {
public:
  explicit PtrListIterator(const PtrList& list) : list_(&list), current_(list.first()) {}

  bool valid() const { return current_ != nullptr; }
  void* item() const { return current_->item; }
  // Inline: every measure walks every child list, so this runs once per box visited.
  void next() {
    if (current_ == nullptr) return;
    current_ = current_->next;
    if (current_ == list_->first()) current_ = nullptr;  // back round the ring: finished
  }
  void restart() { current_ = list_->first(); }

private:
  const PtrList* list_;
  PtrListNode* current_;
};

}  // namespace ordavine
