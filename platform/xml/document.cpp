#include "platform/xml/document.h"

#include <libxml/entities.h>
#include <libxml/hash.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/component/error.h"
#include "platform/xml/whole_files.h"

namespace kelvane::xml {
namespace {

// ---- libxml2 plumbing -----------------------------------------------------------------------

void InitLibrary() {
  static const bool initialised = (xmlInitParser(), true);
  (void)initialised;
}

struct FreeXmlString {
  void operator()(xmlChar* text) const { xmlFree(text); }
};
struct FreeParserContext {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};
struct FreeBuffer {
  void operator()(xmlBuffer* buffer) const { xmlBufferFree(buffer); }
};
using Buffer = std::unique_ptr<xmlBuffer, FreeBuffer>;

// libxml2 grows a new buffer by the bytes asked for and no more, so writing a large document
// copies it once per chunk; doubling keeps a 20 MB save linear.
Buffer GrowingBuffer() {
  Buffer buffer(xmlBufferCreate());
  if (buffer) xmlBufferSetAllocationScheme(buffer.get(), XML_BUFFER_ALLOC_DOUBLEIT);
  return buffer;
}
struct FreeNode {
  void operator()(xmlNode* node) const { xmlFreeNode(node); }
};

std::string TakeString(xmlChar* text) {
  std::unique_ptr<xmlChar, FreeXmlString> owned(text);
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

const xmlChar* XmlChars(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

std::string_view View(const xmlChar* text) {
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

// Collects the first error that libxml2 reports while it is in scope, instead of letting
// libxml2 print it. The handler is per thread in libxml2 and is put back on exit.
class ErrorCapture {
 public:
  ErrorCapture() : old_handler_(xmlStructuredError), old_context_(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(this, &ErrorCapture::OnError);
  }
  ~ErrorCapture() { xmlSetStructuredErrorFunc(old_context_, old_handler_); }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  void MarkCutShort() { cut_short_ = !message_.empty(); }

  // The first error on one line, where and what, in plain words for the faults that other
  // programs leave in a file: a wrong encoding, an end cut off.
  std::string first() const {
    if (message_.empty()) return message_;
    std::string what = message_;
    if (cut_short_)
      what = "the file ends in the middle of its content, as if it was cut short";
    else if (wrong_encoding_)
      what = "the text is not in the encoding the file declares (UTF-8 where it declares none)";
    return line_ > 0 ? "line " + std::to_string(line_) + ", column " + std::to_string(column_) + ": " + what : what;
  }

 private:
  static void OnError(void* self, xmlError* error) {
    auto* capture = static_cast<ErrorCapture*>(self);
    if (!error || error->level < XML_ERR_ERROR) return;
    // The parser reports the end of the input with elements still open after whatever it
    // tripped over there; at the place of the first error, that error was the cut.
    if (error->code == XML_ERR_TAG_NOT_FINISHED && error->line == capture->line_ && error->int2 == capture->column_ &&
        capture->code_ != XML_ERR_TAG_NAME_MISMATCH)
      capture->cut_short_ = true;
    if (!capture->message_.empty()) return;
    std::string message = error->message ? error->message : "unknown error";
    std::replace(message.begin(), message.end(), '\n', ' ');
    while (!message.empty() && message.back() == ' ') message.pop_back();
    capture->message_ = std::move(message);
    capture->code_ = error->code;
    capture->line_ = error->line;
    capture->column_ = error->int2;
    capture->cut_short_ = error->code == XML_ERR_TAG_NOT_FINISHED;
    capture->wrong_encoding_ = error->code == XML_I18N_CONV_FAILED ||
                               (error->code == XML_ERR_INVALID_CHAR && capture->message_.starts_with("Input is not proper"));
  }

  xmlStructuredErrorFunc old_handler_;
  void* old_context_;
  std::string message_;
  int code_ = 0;
  int line_ = 0;
  int column_ = 0;
  bool cut_short_ = false;
  bool wrong_encoding_ = false;
};

// Every change gives the document a new revision, kept in the field libxml2 leaves to the
// application, so that a change through any node handle is seen.
void Touch(xmlDoc* doc) {
  static std::atomic<uintptr_t> last{0};
  if (doc) doc->_private = reinterpret_cast<void*>(++last);
}

// ---- checks on what callers write -----------------------------------------------------------

bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Well-formed UTF-8 of characters that XML 1.0 can hold; anything else would make a file that
// does not load again.
bool IsXmlText(std::string_view text) {
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
      length = 4, c = lead & 0x07;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3, c = lead & 0x0F;
    } else if (lead >= 0xC0 && lead < 0xE0) {
      length = 2, c = lead & 0x1F;
    } else if (lead >= 0x80) {
      return false;
    }
    if (text.size() - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if (c < kSmallest[length] || !IsXmlChar(c)) return false;
    i += length;
  }
  return true;
}

std::string CheckedText(std::string_view text) {
  if (!IsXmlText(text))
    throw Error(ErrorKind::Other, "text is not valid UTF-8 or holds a character XML cannot store");
  return std::string(text);
}

std::string CheckedName(std::string_view name) {
  std::string copy(name);
  if (copy.empty() || copy.find('\0') != std::string::npos || xmlValidateName(XmlChars(copy), 0) != 0)
    throw Error(ErrorKind::Other, "invalid XML name: \"" + copy + "\"");
  return copy;
}

// ---- tree helpers ---------------------------------------------------------------------------

std::string QualifiedName(const xmlNode* node) {
  std::string name(View(node->name));
  if (node->ns && node->ns->prefix) name = std::string(View(node->ns->prefix)) + ":" + name;
  return name;
}

// Canonical() of one element, appended to `out`.
void AppendCanonical(const xmlNode* element, std::string& out) {
  auto escaped = [&out](std::string_view text) {
    for (const char c : text) {
      if (c == '<') out += "&lt;";
      else if (c == '&') out += "&amp;";
      else if (c == '"') out += "&quot;";
      else out += c;
    }
  };
  const std::string name = QualifiedName(element);
  out += '<' + name;
  std::vector<std::pair<std::string, std::string>> attributes;
  for (const xmlAttr* attr = element->properties; attr; attr = attr->next) {
    std::string attribute(View(attr->name));
    if (attr->ns && attr->ns->prefix) attribute = std::string(View(attr->ns->prefix)) + ":" + attribute;
    attributes.emplace_back(std::move(attribute), TakeString(xmlNodeGetContent(reinterpret_cast<const xmlNode*>(attr))));
  }
  std::sort(attributes.begin(), attributes.end());
  for (const auto& [attribute, value] : attributes) {
    out += ' ' + attribute + "=\"";
    escaped(value);
    out += '"';
  }
  out += '>';
  bool has_elements = false;
  for (const xmlNode* child = element->children; child; child = child->next)
    has_elements = has_elements || child->type == XML_ELEMENT_NODE;
  std::string text;
  auto flush = [&] {
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
    if (!(has_elements && blank)) escaped(text);
    text.clear();
  };
  for (const xmlNode* child = element->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) {
      flush();
      AppendCanonical(child, out);
    } else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE ||
               child->type == XML_ENTITY_REF_NODE) {
      text += TakeString(xmlNodeGetContent(child));
    }
  }
  flush();
  out += "</" + name + '>';
}

// Compared byte by byte up to the stored name's end, so a name is never measured first: this
// runs for every child of every record the statistics and the ranking read.
inline bool SameName(const xmlChar* stored, std::string_view name) {
  if (!stored) return false;
  for (const char c : name) {
    if (c == '\0' || *stored != static_cast<xmlChar>(c)) return false;
    ++stored;
  }
  return *stored == '\0';
}

inline bool IsElementNamed(const xmlNode* node, std::string_view name) {
  if (node->type != XML_ELEMENT_NODE || name.empty()) return false;
  if (!node->ns || !node->ns->prefix) return SameName(node->name, name);
  return QualifiedName(node) == name;
}

int NameIndexIn(const xmlNode* element, std::span<const std::string_view> names) {
  if (element->type != XML_ELEMENT_NODE) return -1;
  const bool plain = !element->ns || !element->ns->prefix;
  const std::string qualified = plain ? std::string() : QualifiedName(element);
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty() && (plain ? SameName(element->name, names[i]) : qualified == names[i]))
      return static_cast<int>(i);
  return -1;
}

// The content of a node whose only child is one text node, as the engine writes its figures;
// null for anything else, which then takes libxml2's general road.
const xmlChar* SingleText(const xmlNode* children) {
  if (!children || children->next || children->type != XML_TEXT_NODE) return nullptr;
  return children->content ? children->content : reinterpret_cast<const xmlChar*>("");
}

xmlAttr* FindAttribute(const xmlNode* element, std::string_view name) {
  for (xmlAttr* attr = element->properties; attr; attr = attr->next) {
    const bool prefixed = attr->ns && attr->ns->prefix;
    if (prefixed ? std::string(View(attr->ns->prefix)) + ":" + std::string(View(attr->name)) == name
                 : SameName(attr->name, name))
      return attr;
  }
  return nullptr;
}

// Every attribute of `element` and of the elements below it. Entity references are not
// entered: their nodes belong to the entity, not to this tree.
template <typename Visit>
void ForEachAttribute(xmlNode* element, const Visit& visit) {
  for (xmlAttr* attr = element->properties; attr; attr = attr->next) visit(attr);
  for (xmlNode* child = element->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) ForEachAttribute(child, visit);
}

// The one place that changes the document's id table. Drops the entry that points at `attr`;
// with `keep`, registers `attr` again under its current value when the document declares it
// as ID and no other element holds that id yet (the first holder wins, as when parsing).
void UpdateId(xmlAttr* attr, bool keep) {
  xmlDoc* doc = attr->doc;
  if (!doc) return;
  if (attr->atype == XML_ATTRIBUTE_ID) {
    xmlRemoveID(doc, attr);
    attr->atype = static_cast<xmlAttributeType>(0);
  }
  if (!keep || !attr->parent || xmlIsID(doc, attr->parent, attr) != 1) return;
  const std::string value = TakeString(xmlNodeListGetString(doc, attr->children, 1));
  if (value.empty() || xmlGetID(doc, XmlChars(value))) return;
  xmlAddID(nullptr, doc, XmlChars(value), attr);
}

// An attribute value as XML normalises one of a tokenized type: spaces trimmed, runs of them one.
std::string TokenValue(std::string_view value) {
  std::string token;
  for (const char c : value) {
    if (c != ' ')
      token += c;
    else if (!token.empty() && token.back() != ' ')
      token += ' ';
  }
  if (!token.empty() && token.back() == ' ') token.pop_back();
  return token;
}

// Unlinks and frees at once: an unlinked node would keep its ids in the table.
void FreeSubtree(xmlNode* node) {
  if (node->type == XML_ELEMENT_NODE) ForEachAttribute(node, [](xmlAttr* attr) { UpdateId(attr, false); });
  xmlUnlinkNode(node);
  xmlFreeNode(node);
}

// The elements below `element` named `name`, each before those below it.
template <typename Visit>
void ForEachNamedBelow(xmlNode* element, std::string_view name, const Visit& visit) {
  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (IsElementNamed(child, name)) visit(child);
    ForEachNamedBelow(child, name, visit);
  }
}

// ---- files ----------------------------------------------------------------------------------

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The encoding the XML declaration names; "" without one.
std::string_view DeclaredEncoding(std::string_view text) {
  if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
  if (!text.starts_with("<?xml")) return {};
  const std::string_view declaration = text.substr(0, text.find("?>"));
  const size_t name = declaration.find("encoding");
  const size_t quote = declaration.find_first_of("\"'", name);
  if (name == std::string_view::npos || quote == std::string_view::npos) return {};
  const size_t end = declaration.find(declaration[quote], quote + 1);
  return end == std::string_view::npos ? std::string_view() : declaration.substr(quote + 1, end - quote - 1);
}

bool IsUtf8Name(std::string_view encoding) {
  return encoding.size() == 5 && xmlStrncasecmp(reinterpret_cast<const xmlChar*>(encoding.data()),
                                                reinterpret_cast<const xmlChar*>("UTF-8"), 5) == 0;
}

// Editors save a file in another encoding and leave its declaration naming the one it had
// before. Read by the label, every name outside ASCII would turn into other letters and be saved
// that way, or the file would not load at all. A byte order mark names the encoding for certain;
// without one, text in a single-byte encoding is almost never valid UTF-8 throughout, so such
// bytes are read as UTF-8. Null: the declaration holds.
const char* ActualEncoding(std::string_view text) {
  if (text.starts_with(kUtf8Mark)) return "UTF-8";
  if (text.starts_with("\xFF\xFE") && !text.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return "UTF-16LE";
  if (text.starts_with("\xFE\xFF")) return "UTF-16BE";
  const std::string_view declared = DeclaredEncoding(text);
  return !declared.empty() && !IsUtf8Name(declared) && IsXmlText(text) ? "UTF-8" : nullptr;
}

// Whether the text stops inside a UTF-8 character, which the parser reports only as an
// internal error.
bool EndsInsideACharacter(std::string_view text) {
  for (size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;
    const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back;
  }
  return false;
}

[[noreturn]] void ThrowSaveError(const std::string& path, const std::string& reason) {
  throw Error(ErrorKind::File, "cannot save " + path + ": " + reason);
}

}  // namespace

void CheckName(std::string_view name) { CheckedName(name); }
void CheckText(std::string_view text) { CheckedText(text); }

// ---- Node -----------------------------------------------------------------------------------

xmlNode* Node::Get() const {
  if (!node_) throw Error(ErrorKind::ObjectMissing, "XML element is missing");
  return node_;
}

std::string Node::Name() const { return QualifiedName(Get()); }

std::optional<std::string_view> Node::PlainText() const {
  const xmlNode* element = Get();
  if (element->type != XML_ELEMENT_NODE) return std::nullopt;
  if (!element->children) return std::string_view();
  const xmlChar* text = SingleText(element->children);
  if (!text) return std::nullopt;
  // Figures and ids are a few bytes: measured here, a long text by the library.
  size_t length = 0;
  while (length < 16 && text[length] != '\0') ++length;
  if (length == 16) length += std::strlen(reinterpret_cast<const char*>(text) + 16);
  return std::string_view(reinterpret_cast<const char*>(text), length);
}

std::string Node::Text() const {
  if (const auto plain = PlainText()) return std::string(*plain);
  return TakeString(xmlNodeGetContent(node_));
}

void Node::SetText(std::string_view value) {
  xmlNode* element = Get();
  const std::string text = CheckedText(value);
  Touch(element->doc);
  while (element->children) FreeSubtree(element->children);
  if (text.empty()) return;
  xmlNode* child = xmlNewDocTextLen(element->doc, XmlChars(text), static_cast<int>(text.size()));
  if (!child || !xmlAddChild(element, child)) {
    xmlFreeNode(child);
    throw Error(ErrorKind::Other, "cannot set the text of <" + QualifiedName(element) + ">");
  }
}

bool Node::HasAttribute(std::string_view name) const { return FindAttribute(Get(), name) != nullptr; }

std::string Node::Attribute(std::string_view name) const {
  xmlAttr* attr = FindAttribute(Get(), name);
  if (!attr) return std::string();
  if (const xmlChar* text = SingleText(attr->children)) return std::string(View(text));
  return TakeString(xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr)));
}

std::optional<std::string_view> Node::PlainAttribute(std::string_view name) const {
  const xmlAttr* attr = FindAttribute(Get(), name);
  if (!attr || !attr->children) return std::string_view();
  if (const xmlChar* text = SingleText(attr->children)) return View(text);
  return std::nullopt;
}

// An attribute is marked as an ID only while the id table holds it (UpdateId, and the parser
// for the first holder of a value).
bool Node::HoldsId(std::string_view id) const {
  for (const xmlAttr* attr = Get()->properties; attr; attr = attr->next)
    if (attr->atype == XML_ATTRIBUTE_ID) {
      const xmlChar* text = SingleText(attr->children);
      return text && View(text) == id;
    }
  return false;
}

void Node::SetAttribute(std::string_view name, std::string_view value) {
  xmlNode* element = Get();
  const std::string checked_name = CheckedName(name);
  const std::string text = CheckedText(value);
  if (xmlAttr* old = FindAttribute(element, name)) UpdateId(old, false);
  xmlAttr* attr = xmlSetProp(element, XmlChars(checked_name), XmlChars(text));
  if (!attr) throw Error(ErrorKind::Other, "cannot set attribute " + checked_name);
  UpdateId(attr, true);
  Touch(element->doc);
}

Node Node::FirstChild(std::string_view name) const {
  for (xmlNode* child = Get()->children; child; child = child->next)
    if (IsElementNamed(child, name)) return Node(child);
  return Node();
}

std::vector<Node> Node::Children(std::string_view name) const {
  std::vector<Node> children;
  for (xmlNode* child = Get()->children; child; child = child->next)
    if (IsElementNamed(child, name)) children.push_back(Node(child));
  return children;
}

bool Node::IsNamed(std::string_view name) const { return IsElementNamed(Get(), name); }

int Node::NameIndex(std::span<const std::string_view> names) const { return NameIndexIn(Get(), names); }

inline int NameTable::IndexOf(const xmlNode* element) const {
  if (element->type != XML_ELEMENT_NODE) return -1;
  if (element->ns && element->ns->prefix) return NameIndexIn(element, names_);
  if (!element->name) return -1;
  for (uint64_t candidates = starting_with_[element->name[0]]; candidates; candidates &= candidates - 1) {
    const int i = std::countr_zero(candidates);
    if (SameName(element->name, names_[static_cast<size_t>(i)])) return i;
  }
  return -1;
}

int Node::NameIndex(const NameTable& table) const { return table.IndexOf(Get()); }

void Node::VisitChildren(const NameTable& table, void* target, void (*visit)(void*, int, Node)) const {
  for (xmlNode* child = Get()->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) visit(target, table.IndexOf(child), Node(child));
}

NameTable::NameTable(std::span<const std::string_view> names) : names_(names) {
  if (names.size() > 64) throw Error(ErrorKind::Other, "a name table holds at most 64 names");
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty()) starting_with_[static_cast<unsigned char>(names[i][0])] |= uint64_t{1} << i;
}

Node Node::NextElementSibling() const {
  for (xmlNode* next = Get()->next; next; next = next->next)
    if (next->type == XML_ELEMENT_NODE) return Node(next);
  return Node();
}

Node Node::FirstElementChild() const {
  for (xmlNode* child = Get()->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) return Node(child);
  return Node();
}

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  for (xmlNode* child = Get()->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) children.push_back(Node(child));
  return children;
}

std::vector<Node> Node::Descendants(std::string_view name) const {
  std::vector<Node> nodes;
  ForEachNamedBelow(Get(), name, [&](xmlNode* found) { nodes.push_back(Node(found)); });
  return nodes;
}

void Node::VisitDescendants(std::string_view name, void* target, void (*visit)(void*, Node)) const {
  ForEachNamedBelow(Get(), name, [&](xmlNode* found) { visit(target, Node(found)); });
}

Node Node::Parent() const {
  xmlNode* parent = Get()->parent;
  return Node(parent && parent->type == XML_ELEMENT_NODE ? parent : nullptr);
}

Node Node::AppendChild(std::string_view name) {
  xmlNode* element = Get();
  const std::string checked = CheckedName(name);
  std::unique_ptr<xmlNode, FreeNode> child(xmlNewDocNode(element->doc, nullptr, XmlChars(checked), nullptr));
  if (!child || !xmlAddChild(element, child.get()))
    throw Error(ErrorKind::Other, "cannot append <" + checked + ">");
  Touch(element->doc);
  return Node(child.release());
}

Node Node::AppendCopy(Node from) {
  xmlNode* element = Get();
  std::unique_ptr<xmlNode, FreeNode> copy(xmlDocCopyNode(from.Get(), element->doc, 1));
  if (!copy) throw Error(ErrorKind::Other, "cannot copy <" + QualifiedName(from.node_) + ">");
  // libxml2 registers a copy's ids only where the source document declared them; this
  // document's declaration is the one that counts.
  ForEachAttribute(copy.get(), [](xmlAttr* attr) { UpdateId(attr, true); });
  if (!xmlAddChild(element, copy.get()))
    throw Error(ErrorKind::Other, "cannot append a copy of <" + QualifiedName(from.node_) + ">");
  Touch(element->doc);
  return Node(copy.release());
}

Node Node::ReplaceWithCopy(Node from) {
  xmlNode* old = Get();
  std::unique_ptr<xmlNode, FreeNode> copy(xmlDocCopyNode(from.Get(), old->doc, 1));
  if (!copy) throw Error(ErrorKind::Other, "cannot copy <" + QualifiedName(from.node_) + ">");
  // The old ids go first, so the copy may take the same ids.
  ForEachAttribute(old, [](xmlAttr* attr) { UpdateId(attr, false); });
  xmlReplaceNode(old, copy.get());
  xmlFreeNode(old);
  node_ = nullptr;
  ForEachAttribute(copy.get(), [](xmlAttr* attr) { UpdateId(attr, true); });
  Touch(copy->doc);
  return Node(copy.release());
}

std::string Node::Xml() const {
  xmlNode* element = Get();
  Buffer buffer = GrowingBuffer();
  if (!buffer || xmlNodeDump(buffer.get(), element->doc, element, 0, 0) < 0)
    throw Error(ErrorKind::Other, "cannot write <" + QualifiedName(element) + "> as text");
  return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                     static_cast<size_t>(xmlBufferLength(buffer.get())));
}

std::string Node::Canonical() const {
  std::string out;
  AppendCanonical(Get(), out);
  return out;
}

void Node::Remove() {
  Touch(Get()->doc);
  FreeSubtree(Get());
  node_ = nullptr;
}

// ---- Document -------------------------------------------------------------------------------

void Document::FreeDoc::operator()(_xmlDoc* doc) const { xmlFreeDoc(doc); }

bool Document::LoadFile(const std::string& path, std::string* content) {
  doc_.reset();
  std::string read;
  std::string& bytes = content ? *content : read;
  parse_error_ = ReadWholeFile(path, bytes);
  return parse_error_.empty() && Parse(bytes, path.c_str());
}

bool Document::LoadText(std::string_view text) {
  doc_.reset();
  return Parse(text, nullptr);
}

// Never with XML_PARSE_NOENT or XML_PARSE_DTDLOAD: downloaded files must not pull in external
// entities or reach the network. Declared IDs are registered from the internal subset anyway.
int ParseOptions() { return XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_COMPACT; }

bool Document::Parse(std::string_view text, const char* url) {
  InitLibrary();
  parse_error_.clear();
  if (text.size() > static_cast<size_t>(INT_MAX)) {
    parse_error_ = "document is too large";
    return false;
  }
  std::unique_ptr<xmlParserCtxt, FreeParserContext> context(xmlNewParserCtxt());
  if (!context) {
    parse_error_ = "out of memory";
    return false;
  }
  ErrorCapture errors;
  const char* encoding = ActualEncoding(text);
  doc_.reset(xmlCtxtReadMemory(context.get(), text.data(), static_cast<int>(text.size()), url, encoding,
                               ParseOptions() | (encoding ? XML_PARSE_IGNORE_ENC : 0)));
  if (!doc_ && !text.starts_with("\xFF\xFE") && !text.starts_with("\xFE\xFF") && EndsInsideACharacter(text))
    errors.MarkCutShort();
  if (!doc_ && text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    parse_error_ = "the file is empty";
  else if (!doc_)
    parse_error_ = errors.first().empty() ? "the document is not well-formed" : errors.first();
  Touch(doc_.get());
  return doc_ != nullptr;
}

Document Document::Copy() const {
  Document copy;
  if (!doc_) return copy;
  copy.doc_.reset(xmlCopyDoc(doc_.get(), 1));
  if (!copy.doc_) throw Error(ErrorKind::Other, "cannot copy a document: out of memory");
  if (xmlNode* root = xmlDocGetRootElement(copy.doc_.get()))
    ForEachAttribute(root, [](xmlAttr* attr) { UpdateId(attr, true); });
  Touch(copy.doc_.get());
  return copy;
}

bool Document::HasRoot() const { return doc_ && xmlDocGetRootElement(doc_.get()); }

Node Document::Root() const { return Node(doc_ ? xmlDocGetRootElement(doc_.get()) : nullptr); }

uint64_t Document::Revision() const { return doc_ ? reinterpret_cast<uintptr_t>(doc_->_private) : 0; }

Node Document::CreateRoot(std::string_view name) {
  const std::string checked = CheckedName(name);
  if (HasRoot()) throw Error(ErrorKind::Other, "the document already has a root element");
  InitLibrary();
  if (!doc_) doc_.reset(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
  xmlNode* root = doc_ ? xmlNewDocNode(doc_.get(), nullptr, XmlChars(checked), nullptr) : nullptr;
  if (!root) throw Error(ErrorKind::Other, "cannot create <" + checked + ">");
  xmlDocSetRootElement(doc_.get(), root);
  Touch(doc_.get());
  return Node(root);
}

Node Document::ElementById(std::string_view id) const {
  const std::string key(id);
  if (!doc_ || key.empty() || key.find('\0') != std::string::npos) return Node();
  xmlAttr* attr = xmlGetID(doc_.get(), XmlChars(key));
  // A pointer to the document itself stands for an id known without its attribute.
  if (!attr || reinterpret_cast<xmlDoc*>(attr) == doc_.get() || !attr->parent) return Node();
  return Node(attr->parent);
}

void Document::Save(const std::string& path, bool xml_declaration) const {
  if (!HasRoot()) throw Error(ErrorKind::Other, "cannot save " + path + ": the document has no root element");
  ErrorCapture errors;
  Buffer buffer = GrowingBuffer();
  int options = XML_SAVE_FORMAT;
  if (!xml_declaration) options |= XML_SAVE_NO_DECL;
  xmlSaveCtxt* writer = buffer ? xmlSaveToBuffer(buffer.get(), "UTF-8", options) : nullptr;
  if (!writer) ThrowSaveError(path, "cannot start writing");
  const long written = xmlSaveDoc(writer, doc_.get());
  const int closed = xmlSaveClose(writer);
  if (written < 0 || closed < 0)
    ThrowSaveError(path, errors.first().empty() ? "cannot write XML" : errors.first());
  ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                                     static_cast<size_t>(xmlBufferLength(buffer.get()))));
}

// ---- document type checks -----------------------------------------------------------------

namespace {

bool HasEntities(const xmlDtd* dtd) {
  if (!dtd) return false;
  const auto count = [](void* table) { return table ? xmlHashSize(static_cast<xmlHashTable*>(table)) : 0; };
  return count(dtd->entities) > 0 || count(dtd->pentities) > 0;
}

}  // namespace

bool Document::DeclaresEntities() const {
  return doc_ && (HasEntities(doc_->intSubset) || HasEntities(doc_->extSubset));
}

bool Document::DeclaresId(std::string_view element, std::string_view attribute) const {
  if (!doc_ || !doc_->intSubset) return false;
  const std::string e(element), a(attribute);
  const xmlAttribute* declared = xmlGetDtdAttrDesc(doc_->intSubset, XmlChars(e), XmlChars(a));
  return declared && declared->atype == XML_ATTRIBUTE_ID;
}

bool Document::DeclareId(std::string_view element, std::string_view attribute) {
  if (!HasRoot()) return false;
  if (DeclaresId(element, attribute)) return true;
  const std::string e = CheckedName(element), a = CheckedName(attribute);
  xmlNode* root = xmlDocGetRootElement(doc_.get());
  xmlDtd* dtd = doc_->intSubset ? doc_->intSubset : xmlCreateIntSubset(doc_.get(), root->name, nullptr, nullptr);
  if (!dtd) throw Error(ErrorKind::Other, "cannot declare ids: out of memory");
  if (xmlGetDtdAttrDesc(dtd, XmlChars(e), XmlChars(a))) return false;
  if (!xmlAddAttributeDecl(nullptr, dtd, XmlChars(e), XmlChars(a), nullptr, XML_ATTRIBUTE_ID, XML_ATTRIBUTE_IMPLIED,
                           nullptr, nullptr))
    throw Error(ErrorKind::Other, "cannot declare " + a + " of " + e + " an ID");
  ForEachAttribute(root, [&](xmlAttr* attr) {
    if (attr->ns || View(attr->name) != a || !IsElementNamed(attr->parent, e)) return;
    // Read with the declaration, the parser would have trimmed the value and joined its spaces
    // (an id typed by hand with a space after it).
    const std::string value = TakeString(xmlNodeListGetString(doc_.get(), attr->children, 1));
    if (const std::string token = TokenValue(value); token != value)
      xmlSetProp(attr->parent, attr->name, XmlChars(token));
    UpdateId(attr, true);
  });
  Touch(doc_.get());
  return DeclaresId(e, a);
}

}  // namespace kelvane::xml
