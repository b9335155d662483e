#include <ordavine/textlayout/ptr_list.h>

#include <gtest/gtest.h>

#include <vector>

using namespace ordavine;

namespace {

// Items are addresses of these, so a test can tell which item a node holds.
int a, b, c, x;

std::vector<void*> itemsOf(const PtrList& list) {
  std::vector<void*> items;
  for (PtrListIterator it(list); it.valid(); it.next()) items.push_back(it.item());
  return items;
}

// Following next from first visits count nodes and then arrives at first again.
void expectRing(const PtrList& list) {
  if (list.count() == 0) {
    EXPECT_EQ(list.first(), nullptr);
    return;
  }
  ASSERT_NE(list.first(), nullptr);
  const PtrListNode* node = list.first();
  for (int i = 1; i < list.count(); ++i) {
    node = node->next;
    ASSERT_NE(node, list.first()) << "ring closes after " << i << " of " << list.count();
  }
  EXPECT_EQ(node->next, list.first());
}

class PtrListTest : public ::testing::Test {
protected:
  // Builds a, b, c by appending.
  void SetUp() override {
    for (void* item : {&a, &b, &c}) list.insert(nullptr, item);
  }
  PtrList list;
};

TEST(PtrList, StartsEmpty) {
  PtrList list;
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.first(), nullptr);
  EXPECT_FALSE(PtrListIterator(list).valid());
}

TEST(PtrList, FirstInsertMakesARingOfOne) {
  PtrList list;
  PtrListNode* node = list.insert(nullptr, &a);
  EXPECT_EQ(node, list.first());
  EXPECT_EQ(node->item, &a);
  EXPECT_EQ(node->next, node);
  EXPECT_EQ(list.count(), 1);
}

TEST_F(PtrListTest, InsertAtNullAppends) {
  EXPECT_EQ(itemsOf(list), (std::vector<void*>{&a, &b, &c}));
  PtrListNode* node = list.insert(nullptr, &x);
  EXPECT_EQ(node->item, &x);
  EXPECT_EQ(node->next, list.first());  // the last node closes the ring
  EXPECT_EQ(itemsOf(list), (std::vector<void*>{&a, &b, &c, &x}));
  expectRing(list);
}

TEST_F(PtrListTest, InsertAtFirstPrepends) {
  PtrListNode* first = list.first();
  EXPECT_EQ(list.insert(first, &x), first);  // first stays put and takes the new item
  EXPECT_EQ(list.first(), first);
  EXPECT_EQ(itemsOf(list), (std::vector<void*>{&x, &a, &b, &c}));
  EXPECT_EQ(list.count(), 4);
  expectRing(list);
}

TEST_F(PtrListTest, InsertAtANodePlacesTheItemBeforeIt) {
  PtrListNode* holdingB = list.first()->next;
  PtrListNode* node = list.insert(holdingB, &x);
  EXPECT_EQ(node->item, &x);
  EXPECT_EQ(node->next->item, &b);
  EXPECT_EQ(itemsOf(list), (std::vector<void*>{&a, &x, &b, &c}));
  expectRing(list);
}

TEST_F(PtrListTest, RemoveReturnsTheNodeHoldingTheSuccessor) {
  PtrListNode* holdingB = list.first()->next;
  PtrListNode* node = list.remove(holdingB);
  EXPECT_EQ(node->item, &c);
  EXPECT_EQ(itemsOf(list), (std::vector<void*>{&a, &c}));
  EXPECT_EQ(list.count(), 2);
  expectRing(list);
}

TEST_F(PtrListTest, RemoveFirstLeavesTheRestInOrder) {
  PtrListNode* node = list.remove(list.first());
  EXPECT_EQ(node, list.first());
  EXPECT_EQ(node->item, &b);
  EXPECT_EQ(itemsOf(list), (std::vector<void*>{&b, &c}));
  expectRing(list);
}

TEST_F(PtrListTest, RemoveLastWrapsToTheFirstItem) {
  PtrListNode* last = list.first()->next->next;
  PtrListNode* node = list.remove(last);
  EXPECT_EQ(node, list.first());  // the first item moved into the removed node
  EXPECT_EQ(node->item, &a);
  EXPECT_EQ(itemsOf(list), (std::vector<void*>{&a, &b}));
  expectRing(list);
}

TEST_F(PtrListTest, RemovingEveryItemEmptiesTheList) {
  EXPECT_NE(list.remove(list.first()), nullptr);
  EXPECT_NE(list.remove(list.first()), nullptr);
  EXPECT_EQ(list.remove(list.first()), nullptr);
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.first(), nullptr);
}

TEST_F(PtrListTest, MixedOperationsKeepTheRing) {
  list.insert(list.first()->next->next, &x);  // a b x c
  list.remove(list.first());                  // b x c
  list.insert(nullptr, &a);                   // b x c a
  list.remove(list.first()->next);            // b c a
  EXPECT_EQ(itemsOf(list), (std::vector<void*>{&b, &c, &a}));
  expectRing(list);
}

TEST_F(PtrListTest, IteratorVisitsOnceThenStaysFinished) {
  PtrListIterator it(list);
  for (void* expected : {&a, &b, &c}) {
    ASSERT_TRUE(it.valid());
    EXPECT_EQ(it.item(), expected);
    it.next();
  }
  EXPECT_FALSE(it.valid());
  it.next();  // a finished iteration does not wrap round
  EXPECT_FALSE(it.valid());
  it.restart();
  ASSERT_TRUE(it.valid());
  EXPECT_EQ(it.item(), &a);
}

TEST_F(PtrListTest, ClearEmptiesAndTheListStaysUsable) {
  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.first(), nullptr);
  EXPECT_FALSE(PtrListIterator(list).valid());
  list.insert(nullptr, &x);
  EXPECT_EQ(itemsOf(list), (std::vector<void*>{&x}));
  expectRing(list);
}

// Every pairing of sizes that the joining of the two rings treats apart: either list empty, a
// ring of one, longer rings.
TEST(PtrListSplice, MovesEveryItemToTheEndInOrder) {
  int items[6];
  for (int own = 0; own <= 3; ++own) {
    for (int theirs = 0; theirs <= 3; ++theirs) {
      PtrList list;
      PtrList other;
      std::vector<void*> expected;
      expected.reserve(own + theirs);
      for (int i = 0; i < own; ++i) expected.push_back(list.insert(nullptr, &items[i])->item);
      for (int i = 0; i < theirs; ++i) expected.push_back(other.insert(nullptr, &items[3 + i])->item);
      list.splice(other);
      EXPECT_EQ(itemsOf(list), expected) << own << " then " << theirs;
      EXPECT_EQ(list.count(), own + theirs);
      expectRing(list);
      EXPECT_EQ(other.count(), 0);
      expectRing(other);
      list.insert(nullptr, &x);  // still a working list
      EXPECT_EQ(itemsOf(list).back(), &x);
    }
  }
}
}  // namespace
