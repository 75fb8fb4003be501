// XML documents for the engine: the only place that talks to libxml2.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace kelvane::xml {

class Document;
class NameTable;

// Throw Error(Other) unless `name` can name an element or attribute, and unless `text` is
// UTF-8 that an XML file can hold; for checking a whole change before making any of it.
void CheckName(std::string_view name);
void CheckText(std::string_view text);

// The libxml2 parser options every document is read with.
int ParseOptions();

// Non-owning handle to an element of a Document; a default handle is null. A handle is valid
// while its element is in the document; every member except bool and == throws
// Error(ObjectMissing) on a null handle.
class Node {
 public:
  Node() = default;

  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const Node& other) const { return node_ == other.node_; }

  std::string Name() const;
  // Whether the element's name is `name`, without making a copy of it.
  bool IsNamed(std::string_view name) const;
  // The index of the element's name in `names`, -1 when it is none of them.
  int NameIndex(std::span<const std::string_view> names) const;
  // The same over the table's names, comparing the element's name only with those that begin
  // with its first letter.
  int NameIndex(const NameTable& table) const;
  // All text below the element, in document order.
  std::string Text() const;
  // The text without a copy while the element holds one plain text or nothing (as the engine
  // writes figures and names); nullopt otherwise, where Text() gathers it. Valid until the
  // element changes.
  std::optional<std::string_view> PlainText() const;
  // Replaces the element's content with `value`, taken literally.
  void SetText(std::string_view value);

  bool HasAttribute(std::string_view name) const;
  // "" when absent.
  std::string Attribute(std::string_view name) const;
  // The same without a copy while the value is one plain text (as the engine writes keys); ""
  // when absent; nullopt otherwise, where Attribute() gathers it. Valid until the element changes.
  std::optional<std::string_view> PlainAttribute(std::string_view name) const;
  // Whether the document's ElementById(id) finds this element, told from the element alone.
  bool HoldsId(std::string_view id) const;
  void SetAttribute(std::string_view name, std::string_view value);

  // Element children of exactly that name; an empty name finds none.
  Node FirstChild(std::string_view name) const;
  std::vector<Node> Children(std::string_view name) const;
  std::vector<Node> Descendants(std::string_view name) const;
  // Calls visit(Node) on the elements Descendants lists, in the same order, keeping no list and
  // walking the tree once: an element is visited before those below it. visit must not change
  // the tree.
  template <typename Visit>
  void ForEachDescendant(std::string_view name, Visit&& visit) const {
    using Target = std::remove_reference_t<Visit>;
    VisitDescendants(name, const_cast<void*>(static_cast<const void*>(&visit)),
                     [](void* target, Node found) { (*static_cast<Target*>(target))(found); });
  }
  // Calls visit(index, child) on every element child in order, index being that of its name in
  // the table (-1 for none): NameIndex over the children in one call. visit must not change
  // the tree.
  template <typename Visit>
  void ForEachChild(const NameTable& table, Visit&& visit) const {
    using Target = std::remove_reference_t<Visit>;
    VisitChildren(table, const_cast<void*>(static_cast<const void*>(&visit)),
                  [](void* target, int index, Node child) { (*static_cast<Target*>(target))(index, child); });
  }
  // Every element child, whatever its name.
  Node FirstElementChild() const;
  std::vector<Node> Children() const;
  // The next element after this one under the same parent; null after the last. With
  // FirstElementChild, a walk over the children that keeps no list.
  Node NextElementSibling() const;
  // Null at the root element.
  Node Parent() const;

  Node AppendChild(std::string_view name);
  // Appends a deep copy of `from`, which may belong to another document.
  Node AppendCopy(Node from);
  // Puts a deep copy of `from`, which may belong to another document, in this element's place
  // and frees this element; this handle becomes null.
  Node ReplaceWithCopy(Node from);
  // Removes and frees the element; this handle becomes null, other handles to it dangle.
  void Remove();

  // The element and everything below it as XML text.
  std::string Xml() const;
  // The same in a form that two elements holding the same records share, however an editor
  // wrote them: attributes in name order, CDATA read as text, comments, processing instructions
  // and the white space between elements left out.
  std::string Canonical() const;

 private:
  friend class Document;
  explicit Node(_xmlNode* node) : node_(node) {}
  _xmlNode* Get() const;
  void VisitDescendants(std::string_view name, void* target, void (*visit)(void*, Node)) const;
  void VisitChildren(const NameTable& table, void* target, void (*visit)(void*, int, Node)) const;

  _xmlNode* node_ = nullptr;
};

// Up to 64 element names grouped by their first byte, for walks that tell many children apart
// by name. The names must outlive the table.
class NameTable {
 public:
  explicit NameTable(std::span<const std::string_view> names);

 private:
  friend class Node;
  int IndexOf(const _xmlNode* element) const;

  std::span<const std::string_view> names_;
  // Bit i of the entry of a byte is set when names_[i] begins with it.
  std::array<uint64_t, 256> starting_with_{};
};

// Owns one parsed or created document; empty (no root) by default.
class Document {
 public:
  Document() = default;
  Document(Document&&) noexcept = default;
  Document& operator=(Document&&) noexcept = default;

  // Replace the content. False on a missing or malformed input: the document is then empty
  // and ParseError() says why. With `content`, the bytes read are left there.
  bool LoadFile(const std::string& path, std::string* content = nullptr);
  bool LoadText(std::string_view text);
  // Reason of the last failed load; "" after a success.
  const std::string& ParseError() const { return parse_error_; }

  // A deep copy with its own ids, declaration included; changes to one leave the other alone.
  Document Copy() const;

  bool HasRoot() const;
  Node Root() const;
  // Changes with every load and every change made to the tree, through any handle; equal
  // revisions of one document mean the same content.
  uint64_t Revision() const;
  // For an empty document only.
  Node CreateRoot(std::string_view name);
  // By an attribute that the internal DTD subset declares as ID; null when none.
  Node ElementById(std::string_view id) const;

  // Checks on a downloaded document's type declaration.
  // Any general or parameter entity declared, in the internal or an external subset.
  bool DeclaresEntities() const;
  // Whether the internal subset declares `attribute` of `element` as an ID.
  bool DeclaresId(std::string_view element, std::string_view attribute) const;
  // For a file that came without its declaration: declares `attribute` of `element` an ID in
  // the internal subset (made for the root when there is none) and registers the ids the
  // document holds, the first holder of a value winning as when parsing. The declaration is
  // saved with the document. False when the document has no root or the subset declares the
  // attribute as something else.
  bool DeclareId(std::string_view element, std::string_view attribute);

  // Replaces `path` atomically; throws Error(File) naming the path when it cannot.
  void Save(const std::string& path, bool xml_declaration = true) const;

 private:
  struct FreeDoc {
    void operator()(_xmlDoc* doc) const;
  };
  bool Parse(std::string_view text, const char* url);

  std::unique_ptr<_xmlDoc, FreeDoc> doc_;
  std::string parse_error_;
};

}  // namespace kelvane::xml
