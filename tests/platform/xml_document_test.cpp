/*
 * Tests the XML Document and Node classes. They cover loading from text and files with readable
 * failure reasons, element navigation, reading and writing text and attributes, the revision
 * counter, id lookup through DTD ID declarations or DeclareId, and saving to disk. Most tests
 * build documents with Parsed and read thrown kelvane::Error values through KindOf. The XmlFiles
 * fixture gives each file test its own new temporary folder and removes it afterwards, so
 * FileNames can assert exactly which files a save left behind. kResults is the shared sample that
 * the load, write, id and save tests start from.
 */
#include "platform/xml/document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/component/error.h"

namespace kelvane::xml {
namespace {

namespace fs = std::filesystem;

// Only gameid on game and koteamid on koteam are declared ID here. So A1, A2 and _A1 can be found
// by id, while the teamid QAT and the groupid A cannot; the id tests rely on this split.
constexpr const char* kResults = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE results [
  <!ATTLIST game gameid ID #REQUIRED>
  <!ATTLIST koteam koteamid ID #REQUIRED>
]>
<results>
  <groups><group groupid="A"/></groups>
  <games>
    <game gameid="A1"><result>true</result><team teamid="QAT"><f>0</f></team></game>
    <game gameid="A2"><result>false</result></game>
  </games>
  <progression><koteam koteamid="_A1">NED</koteam></progression>
</results>
)";

// Returns the document even when loading fails, because gtest's fatal ASSERT macros only work in
// functions returning void. The parse reason is streamed with the failure so the log shows why the
// sample did not load.
Document Parsed(std::string_view text) {
  Document doc;
  EXPECT_TRUE(doc.LoadText(text)) << doc.ParseError();
  return doc;
}

// Binary mode keeps the bytes exactly as Save wrote them, so newline and encoding checks see the
// real file content.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The stream is a temporary, so it is flushed and closed at the end of this statement, before the
// caller reads, renames or changes the permissions of the file.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Returns the kind of the kelvane::Error that action throws. If nothing is thrown, the test is
// marked failed and TypeMismatch is returned; no test here expects that kind, so the comparison
// that follows fails as well instead of passing by chance.
ErrorKind KindOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no kelvane::Error thrown";
  return ErrorKind::TypeMismatch;
}

class XmlFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the trailing XXXXXX in place and creates a folder with a unique name, so
    // pattern must be a writable buffer. Each test therefore works in a folder no other test
    // shares.
    std::string pattern = (fs::temp_directory_path() / "xml_document_test.XXXXXX").string();
    // A failed ASSERT in SetUp skips the test body, so no test ever runs against an empty dir_.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  // Deleting entries depends on the folder's permissions, so files a test made read-only are
  // removed as well.
  void TearDown() override { fs::remove_all(dir_); }
  // directory_iterator yields entries in no set order, so the names are sorted to make exact
  // vector comparisons stable.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

// ---- loading --------------------------------------------------------------------------------

TEST(XmlLoad, MalformedTextLeavesDocumentEmptyWithReasonAndPrintsNothing) {
  // Covers empty input, text that is not markup, mismatched tags, an unclosed element, a repeated
  // attribute, two root elements and an undefined entity.
  const std::string_view cases[] = {"",         "not xml",           "<a><b></a>", "<a>", "<a x='1' x='2'/>",
                                    "<a/><b/>", "<a>&undefined;</a>"};
  for (std::string_view text : cases) {
    // Starts each case from a loaded document so the test shows that a failed load drops the
    // earlier root, not just that an empty document stays empty.
    Document doc = Parsed("<old/>");
    ::testing::internal::CaptureStderr();
    // Capturing stderr around the load checks that the reason goes only to ParseError and nothing
    // is printed.
    EXPECT_FALSE(doc.LoadText(text)) << text;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << text;
    EXPECT_FALSE(doc.HasRoot()) << text;
    EXPECT_FALSE(doc.Root()) << text;
    EXPECT_NE(doc.ParseError(), "") << text;
  }
}

TEST(XmlLoad, ReasonNamesTheLineAndIsClearedBySuccess) {
  Document doc;
  EXPECT_FALSE(doc.LoadText("<a>\n<b>\n</a>"));
  EXPECT_NE(doc.ParseError().find("line 3"), std::string::npos) << doc.ParseError();
  // A later successful load must clear the earlier reason.
  EXPECT_TRUE(doc.LoadText("<a/>"));
  EXPECT_EQ(doc.ParseError(), "");
  EXPECT_EQ(doc.Root().Name(), "a");
}

// Names in other scripts as other editors leave them: the bytes in one encoding, the
// declaration sometimes naming another.
TEST(XmlLoad, TextReadsTheSameWhateverEncodingTheFileWasSavedIn) {
  const std::string name = "\xD0\x90\xD0\xBB\xD1\x91\xD0\xBD\xD0\xB0 \xE7\x8E\x8B";  // Cyrillic and CJK
  const auto declared = [](const std::string& encoding, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n" + body;
  };
  // The length is given explicitly because the literal holds NUL bytes, which would end a
  // construction from a plain character pointer at the first zero.
  const std::string utf16le("\xFF\xFE<\0n\0>\0\x10\x04\x3B\x04\x51\x04\x3D\x04\x30\x04 \0\x8B\x73<\0/\0n\0>\0", 30);
  // Widens the ASCII declaration to little-endian units by pairing each character with a zero
  // byte. It then appends the element from utf16le after its two-byte order mark. The range loop
  // runs over a std::string, so no terminating NUL is widened.
  const auto utf16le_declared = [&](std::string_view encoding) {
    std::string wide;
    for (char c : "<?xml version=\"1.0\" encoding=\"" + std::string(encoding) + "\"?>") wide += std::string{c, '\0'};
    return "\xFF\xFE" + wide + utf16le.substr(2);
  };
  // Swapping each byte pair turns the order mark and every unit from little-endian into
  // big-endian.
  const auto big_endian = [](const std::string& little) {
    std::string big = little;
    for (size_t i = 0; i + 1 < big.size(); i += 2) std::swap(big[i], big[i + 1]);
    return big;
  };
  // Whatever encoding the bytes are in, Text must come back as UTF-8. Where a declaration
  // contradicts the bytes (UTF-8 bytes or UTF-16 marked as ISO-8859-1 or windows-1252), the bytes
  // win. Single-byte text really in its declared encoding is converted, character references
  // included.
  const struct {
    const char* what;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"UTF-8 declared", declared("UTF-8", "<n>" + name + "</n>"), name},
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + declared("utf-8", "<n>" + name + "</n>"), name},
      {"UTF-8 declared ISO-8859-1", declared("ISO-8859-1", "<n>" + name + "</n>"), name},
      {"UTF-8 declared windows-1252", declared("windows-1252", "<n>" + name + "</n>"), name},
      {"UTF-8 declared UTF-16", declared("UTF-16", "<n>" + name + "</n>"), name},
      {"UTF-8 with a byte order mark declared ISO-8859-1", "\xEF\xBB\xBF" + declared("ISO-8859-1", "<n>" + name + "</n>"),
       name},
      {"UTF-16LE with a byte order mark", utf16le, "\xD0\x90\xD0\xBB\xD1\x91\xD0\xBD\xD0\xB0 \xE7\x8E\x8B"},
      {"UTF-16LE declared", utf16le_declared("UTF-16"), "\xD0\x90\xD0\xBB\xD1\x91\xD0\xBD\xD0\xB0 \xE7\x8E\x8B"},
      {"UTF-16LE declared ISO-8859-1", utf16le_declared("ISO-8859-1"),
       "\xD0\x90\xD0\xBB\xD1\x91\xD0\xBD\xD0\xB0 \xE7\x8E\x8B"},
      {"UTF-16BE declared windows-1252", big_endian(utf16le_declared("windows-1252")),
       "\xD0\x90\xD0\xBB\xD1\x91\xD0\xBD\xD0\xB0 \xE7\x8E\x8B"},
      {"ISO-8859-1 declared", declared("ISO-8859-1", "<n>Jos\xE9 M\xFCller &#1040;</n>"),
       "Jos\xC3\xA9 M\xC3\xBCller \xD0\x90"},
      {"windows-1252 declared", declared("windows-1252", "<n>\x80 \x8A</n>"), "\xE2\x82\xAC \xC5\xA0"},
  };
  // ASSERT stops at the first case that fails to load, since reading the root of that document
  // would only add noise.
  for (const auto& c : cases) {
    Document doc;
    ASSERT_TRUE(doc.LoadText(c.bytes)) << c.what << ": " << doc.ParseError();
    EXPECT_EQ(doc.Root().Text(), c.text) << c.what;
  }
}

// What the user is told of a file that other programs or a crash left unreadable: one line,
// in plain words for the usual faults.
TEST(XmlLoad, ReasonSaysWhatIsWrongWithTheFile) {
  // Cut-short files get a plain-words reason placed at the end of the input. For example,
  // "<a><b>x</b>" is 11 characters, so it is reported at column 12, and "<a><b>x</b><c at=\"" is
  // 18 characters, so column 19. Tag mismatches and extra content keep the parser's own wording.
  // Input with only whitespace counts as empty.
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"<a><b>x</b>", "line 1, column 12: the file ends in the middle of its content, as if it was cut short"},
      {"<a>\n<b>x</b>\n", "line 3, column 1: the file ends in the middle of its content, as if it was cut short"},
      {"<a><b>x</b><c at=\"", "line 1, column 19: the file ends in the middle of its content, as if it was cut short"},
      {"<a><b>x</b><!-- c", "line 1, column 18: the file ends in the middle of its content, as if it was cut short"},
      {"<a><b>\xD0\x90\xD0", "line 1, column 8: the file ends in the middle of its content, as if it was cut short"},
      {"<broken><unclosed></broken>", "line 1, column 28: Opening and ending tag mismatch: unclosed line 1 and broken"},
      {"<a/>\n<b/>\n", "line 2, column 1: Extra content at the end of the document"},
      {"<?xml version=\"1.0\"?>\n<a>Jos\xE9</a>",
       "line 2, column 7: the text is not in the encoding the file declares (UTF-8 where it declares none)"},
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<a>\x81\xE9</a>",
       "the text is not in the encoding the file declares (UTF-8 where it declares none)"},
      {" \r\n", "the file is empty"},
      {"", "the file is empty"},
  };
  // The reason is compared as a whole string, so any change in wording must be made here too.
  for (const auto& c : cases) {
    Document doc;
    EXPECT_FALSE(doc.LoadText(c.text)) << c.text;
    EXPECT_EQ(doc.ParseError(), c.reason) << c.text;
  }
}

TEST_F(XmlFiles, LoadFileReadsAFileAndReportsAMissingOne) {
  WriteFile(dir_ / "results.xml", kResults);
  Document doc;
  ASSERT_TRUE(doc.LoadFile((dir_ / "results.xml").string())) << doc.ParseError();
  EXPECT_EQ(doc.Root().Name(), "results");

  // A missing file fails without printing, drops the loaded root, and names the path in its
  // reason.
  const std::string missing = (dir_ / "missing.xml").string();
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(doc.LoadFile(missing));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(doc.HasRoot());
  EXPECT_NE(doc.ParseError().find(missing), std::string::npos) << doc.ParseError();

  // Passing a folder must also fail with a reason rather than load nothing silently.
  EXPECT_FALSE(doc.LoadFile(dir_.string()));  // a folder
  EXPECT_NE(doc.ParseError(), "");
}

// The entity points at a real file, so any expansion would show up as that file's text in the
// element.
TEST_F(XmlFiles, ExternalEntityIsNotExpanded) {
  const fs::path secret = dir_ / "secret.txt";
  WriteFile(secret, "secret");
  Document doc;
  ASSERT_TRUE(doc.LoadText("<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secret.string() + "\">]><r>&x;</r>"));
  // The reference stays unexpanded, so the element reads as empty.
  EXPECT_EQ(doc.Root().Text(), "");
  doc.Save((dir_ / "out.xml").string());
  // Save writes the reference back as it was read, rather than dropping it.
  EXPECT_NE(ReadFile(dir_ / "out.xml").find("<r>&x;</r>"), std::string::npos) << ReadFile(dir_ / "out.xml");
}

// ---- reading --------------------------------------------------------------------------------

TEST(XmlRead, NavigatesElementsOnly) {
  // The comment, text runs and processing instruction between elements let the test check that
  // navigation skips every node that is not an element.
  Document doc =
      Parsed("<r><!-- c --><a n='1'>x<b>y</b>z</a>text<b n='2'><a n='3'/></b><a n='4'/><?pi?></r>");
  Node root = doc.Root();
  // The root has no parent element; the document node above it does not count.
  EXPECT_FALSE(root.Parent());
  EXPECT_EQ(root.FirstElementChild().Attribute("n"), "1");
  EXPECT_EQ(root.FirstChild("b").Attribute("n"), "2");
  EXPECT_FALSE(root.FirstChild("c"));

  // Three element children; the text, comment and processing instruction are left out.
  std::vector<Node> all = root.Children();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].Name(), "b");
  std::vector<Node> as = root.Children("a");
  ASSERT_EQ(as.size(), 2u);
  EXPECT_EQ(as[1].Attribute("n"), "4");

  std::vector<std::string> order;
  // Document order, depth first: the first a, then the a nested inside b, then the last a.
  for (const Node& a : root.Descendants("a")) order.push_back(a.Attribute("n"));
  EXPECT_EQ(order, (std::vector<std::string>{"1", "3", "4"}));

  // Text joins every descendant text run, including the y inside b.
  EXPECT_EQ(as[0].Text(), "xyz");
  EXPECT_EQ(root.FirstChild("b").FirstChild("a").Parent(), root.FirstChild("b"));
  EXPECT_TRUE(as[0].HasAttribute("n"));
  EXPECT_FALSE(as[0].HasAttribute("m"));
  // A missing attribute reads as an empty string, the same as an empty value; HasAttribute is the
  // only way to tell them apart.
  EXPECT_EQ(as[0].Attribute("m"), "");
}

// The walk without a list meets the elements as Descendants lists them: each before those below
// it, under elements of any name.
TEST(XmlRead, EachDescendantInDocumentOrder) {
  // The a elements nest inside each other and inside b, so the walk must go on below a match and
  // must put each parent before its children.
  Document doc = Parsed("<r><a n='1'><a n='2'><b><a n='3'/></b></a></a>x<b><a n='4'/></b><a n='5'/></r>");
  std::vector<std::string> visited, listed;
  doc.Root().ForEachDescendant("a", [&](Node a) { visited.push_back(a.Attribute("n")); });
  for (const Node& a : doc.Root().Descendants("a")) listed.push_back(a.Attribute("n"));
  EXPECT_EQ(visited, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(visited, listed);
  int empty_name = 0;
  // An empty name matches no element, so the callback never runs.
  doc.Root().ForEachDescendant("", [&](Node) { ++empty_name; });
  EXPECT_EQ(empty_name, 0);
}

// Settings and fields are looked up by name: an empty name must not stand for "any element".
TEST(XmlRead, AnEmptyNameFindsNothing) {
  Document doc = Parsed("<r><timedifference>1</timedifference><a><b/></a></r>");
  Node root = doc.Root();
  EXPECT_FALSE(root.FirstChild(""));
  EXPECT_TRUE(root.Children("").empty());
  EXPECT_TRUE(root.Descendants("").empty());
  EXPECT_EQ(root.FirstElementChild().Name(), "timedifference");
}

// Names are compared without being measured first: a name that is a start or a continuation
// of another, or that holds a NUL, must not match it.
TEST(XmlRead, NamesMatchWholeAndOnlyWhole) {
  // The prefixed x:team is matched by its whole qualified name, prefix included.
  Document doc = Parsed("<r><team n='1'/><tea n='2'/><teams n='3'/><x:team xmlns:x='u' n='4'/></r>");
  Node root = doc.Root();
  // The string_views with an embedded NUL are five bytes long; matching must use the full length,
  // not stop at the NUL.
  const std::pair<std::string_view, std::string> cases[] = {
      {"team", "1"}, {"tea", "2"}, {"teams", "3"}, {"x:team", "4"}, {"te", ""}, {"teamsx", ""},
      {std::string_view("team\0", 5), ""}, {std::string_view("tea\0m", 5), ""},
  };
  for (const auto& [name, n] : cases) {
    const Node found = root.FirstChild(name);
    EXPECT_EQ(found ? found.Attribute("n") : "", n) << name;
  }
  // NameIndex returns the position in the list or -1. Here team is at 2, tea at 1, teams at 0, and
  // x:team is not in the list, so it gets -1.
  const std::string_view names[] = {"teams", "tea", "team"};
  std::vector<int> indexes;
  for (const Node& child : root.Children()) indexes.push_back(child.NameIndex(names));
  EXPECT_EQ(indexes, (std::vector<int>{2, 1, 0, -1}));
  // A table finds the same, prefixed names and a name given twice (its first place) included.
  const std::string_view table_names[] = {"tea", "", "team", "x:team", "teams", "team"};
  const NameTable table(table_names);
  indexes.clear();
  for (const Node& child : root.Children()) indexes.push_back(child.NameIndex(table));
  EXPECT_EQ(indexes, (std::vector<int>{2, 0, 4, 3}));
  std::vector<std::pair<int, std::string>> visited;
  // ForEachChild visits the matching children in document order and passes the table index of
  // each.
  root.ForEachChild(table, [&](int index, Node child) { visited.emplace_back(index, child.Attribute("n")); });
  EXPECT_EQ(visited, (std::vector<std::pair<int, std::string>>{{2, "1"}, {0, "2"}, {4, "3"}, {3, "4"}}));
  EXPECT_TRUE(root.FirstElementChild().NextElementSibling().IsNamed("tea"));
  // The last element has no later element sibling, so the handle tests false.
  EXPECT_FALSE(root.Children().back().NextElementSibling());
}

// Plain text is read without a copy; mixed content, entities and character data take the
// general road and read the same as before.
TEST(XmlRead, PlainTextOnlyForOneTextOrNone) {
  // PlainText gives a view only for an element holding a single text node or nothing. Mixed
  // content, an entity reference and CDATA all give nullopt, yet Text still reads them all.
  Document doc = Parsed(R"(<!DOCTYPE r [<!ENTITY t "Team">]><r><a>12</a><b/><c>x<i>y</i></c><d>&t;</d><e><![CDATA[7]]></e></r>)");
  const std::vector<Node> children = doc.Root().Children();
  EXPECT_EQ(children[0].PlainText(), std::optional<std::string_view>("12"));
  // An empty element gives an empty view, not nullopt.
  EXPECT_EQ(children[1].PlainText(), std::optional<std::string_view>(""));
  for (size_t i = 2; i < children.size(); ++i) EXPECT_FALSE(children[i].PlainText()) << i;
  std::vector<std::string> texts;
  for (const Node& child : children) texts.push_back(child.Text());
  EXPECT_EQ(texts, (std::vector<std::string>{"12", "", "xy", "Team", "7"}));
  // Short texts are measured in place, long ones by the library: both whole.
  for (const size_t length : {1u, 15u, 16u, 17u, 40u}) {
    const std::string text(length, 'n');
    EXPECT_EQ(Parsed("<r>" + text + "</r>").Root().PlainText(), std::optional<std::string_view>(text)) << length;
  }
}

TEST(XmlRead, PlainAttributeOnlyForOneTextOrNone) {
  // The absent attribute gives an empty view. The character reference in d is resolved and still
  // counts as plain, while the entity reference in c does not, though Attribute still resolves it.
  Document doc = Parsed(R"(<!DOCTYPE r [<!ENTITY t "Team">]><r a="12" b="" c="&t;" d="x &#233;"/>)");
  const Node root = doc.Root();
  EXPECT_EQ(root.PlainAttribute("a"), std::optional<std::string_view>("12"));
  EXPECT_EQ(root.PlainAttribute("b"), std::optional<std::string_view>(""));
  EXPECT_EQ(root.PlainAttribute("none"), std::optional<std::string_view>(""));
  EXPECT_EQ(root.PlainAttribute("d"), std::optional<std::string_view>("x \xC3\xA9"));
  EXPECT_FALSE(root.PlainAttribute("c"));
  EXPECT_EQ(root.Attribute("c"), "Team");
}

TEST(XmlRead, ReferencesAreResolvedInTextAndAttributes) {
  // Predefined, internal-entity and character references are all resolved in both text and
  // attribute values.
  Document doc = Parsed(R"(<!DOCTYPE r [<!ENTITY t "Team">]><r a="x &amp; &t; &#233;">&t; &lt;A&gt;</r>)");
  EXPECT_EQ(doc.Root().Text(), "Team <A>");
  EXPECT_EQ(doc.Root().Attribute("a"), "x & Team \xC3\xA9");
}

TEST(XmlRead, MembersOfANullNodeThrowObjectMissing) {
  // A default-constructed Node is null. Each listed member must throw ObjectMissing, including
  // AppendCopy on a valid root when the source is null. The temporary document in that call lives
  // until the end of the full expression.
  Node null;
  const std::function<void()> calls[] = {
      [&] { null.Name(); },
      [&] { null.Text(); },
      [&] { null.SetText("x"); },
      [&] { null.Attribute("a"); },
      [&] { null.FirstChild("a"); },
      [&] { null.Children(); },
      [&] { null.AppendChild("a"); },
      [&] { null.Remove(); },
      [&] { Parsed("<r/>").Root().AppendCopy(null); },
  };
  for (const auto& call : calls) EXPECT_EQ(KindOf(call), ErrorKind::ObjectMissing);
}

// ---- writing --------------------------------------------------------------------------------

TEST(XmlWrite, SetTextIsLiteralAndReplacesAllContent) {
  // SetText replaces the game elements as well as the text, and stores the string literally, so
  // "&amp;" reads back exactly as typed.
  Document doc = Parsed(kResults);
  Node games = doc.Root().FirstChild("games");
  games.SetText("a & b <c> &amp; \"d\"");
  EXPECT_EQ(games.Text(), "a & b <c> &amp; \"d\"");
  EXPECT_FALSE(games.FirstElementChild());
  // The ids of the removed games go with them.
  EXPECT_FALSE(doc.ElementById("A1"));  // the replaced games took their ids along

  games.SetText("");
  EXPECT_EQ(games.Text(), "");
}

TEST(XmlWrite, AttributesAreLiteral) {
  Document doc = Parsed("<r/>");
  // The value is stored as given and not parsed for references; a second call replaces the first
  // value.
  doc.Root().SetAttribute("a", "x &amp; <y> \"z\"");
  EXPECT_EQ(doc.Root().Attribute("a"), "x &amp; <y> \"z\"");
  doc.Root().SetAttribute("a", "second");
  EXPECT_EQ(doc.Root().Attribute("a"), "second");
}

TEST(XmlWrite, InvalidNamesAreRefused) {
  // Covers the empty name, a leading digit, a space, the < and & characters, and an embedded NUL.
  // All must throw Other.
  const std::string names[] = {"", "1game", "a b", "a<b", "a&b", std::string("a\0b", 3)};
  for (const std::string& name : names) {
    Document doc = Parsed("<r/>");
    EXPECT_EQ(KindOf([&] { doc.Root().AppendChild(name); }), ErrorKind::Other) << name;
    EXPECT_EQ(KindOf([&] { doc.Root().SetAttribute(name, "v"); }), ErrorKind::Other) << name;
    EXPECT_EQ(KindOf([&] { Document().CreateRoot(name); }), ErrorKind::Other) << name;
    // A refused AppendChild must not leave a partly created element behind.
    EXPECT_FALSE(doc.Root().FirstElementChild()) << name;
  }
}

TEST(XmlWrite, TextThatXmlCannotHoldIsRefused) {
  // Byte sequences that are not valid UTF-8, a sequence cut short, and control characters XML 1.0
  // cannot hold.
  const std::string bad[] = {
      "\xFF", "ab\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "bell\x07", std::string("nul\0", 4),
  };
  Document doc = Parsed("<r/>");
  for (const std::string& text : bad) {
    EXPECT_EQ(KindOf([&] { doc.Root().SetText(text); }), ErrorKind::Other) << text;
    EXPECT_EQ(KindOf([&] { doc.Root().SetAttribute("a", text); }), ErrorKind::Other) << text;
  }
  // A refused SetAttribute must not create the attribute.
  EXPECT_FALSE(doc.Root().HasAttribute("a"));
  // Multibyte characters and tab, CR and LF are accepted and read back unchanged.
  const std::string good = "F\xC3\xA9lix \xE2\x9A\xBD \xF0\x9F\x98\x80\t\r\n";
  doc.Root().SetText(good);
  EXPECT_EQ(doc.Root().Text(), good);
}

TEST(XmlWrite, CreateRootOnlyOnAnEmptyDocument) {
  Document doc;
  Node root = doc.CreateRoot("properties");
  EXPECT_EQ(doc.Root(), root);
  root.AppendChild("myteam").SetText("ENG");
  EXPECT_EQ(root.FirstChild("myteam").Text(), "ENG");
  // A document that already has a root refuses a second one with Other.
  EXPECT_EQ(KindOf([&] { doc.CreateRoot("other"); }), ErrorKind::Other);
}

// Reads leave the revision alone; every kind of change, through any handle, moves it on, and
// no two documents share one.
TEST(XmlWrite, EveryChangeMovesTheRevisionOn) {
  Document doc = Parsed(kResults);
  const Node game = doc.ElementById("A1");
  const uint64_t loaded = doc.Revision();
  // A loaded document never has revision 0. Two loads of the same text get different values, so a
  // revision tells documents apart, not only their states.
  EXPECT_NE(loaded, 0u);
  EXPECT_NE(loaded, Parsed(kResults).Revision());
  (void)game.Attribute("gameid"), (void)doc.Root().Children(), (void)doc.Root().Xml(), (void)doc.Copy();
  EXPECT_EQ(doc.Revision(), loaded);

  // Node(game) makes a non-const handle from the const one for the members called on it. SetText
  // goes through the Node that FirstChild returns.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"SetText", [&] { game.FirstChild("result").SetText("false"); }},
      {"SetAttribute", [&] { Node(game).SetAttribute("extra", "1"); }},
      {"AppendChild", [&] { Node(game).AppendChild("note"); }},
      {"AppendCopy", [&] { doc.Root().AppendCopy(doc.Root().FirstChild("groups")); }},
      {"ReplaceWithCopy", [&] { doc.Root().Children("groups").back().ReplaceWithCopy(game); }},
      {"Remove", [&] { doc.ElementById("A2").Remove(); }},
      {"DeclareId", [&] { doc.DeclareId("group", "groupid"); }},
      {"LoadText", [&] { doc.LoadText(kResults); }},
  };
  // Each change is compared with the revision left by the one before it, so every step must move
  // the counter on.
  uint64_t before = doc.Revision();
  for (const auto& [name, change] : changes) {
    change();
    EXPECT_NE(doc.Revision(), before) << name;
    before = doc.Revision();
  }
  // A document with no root stays at revision 0 until CreateRoot.
  Document empty;
  EXPECT_EQ(empty.Revision(), 0u);
  empty.CreateRoot("r");
  EXPECT_NE(empty.Revision(), 0u);
}

// ---- ids ------------------------------------------------------------------------------------

TEST(XmlIds, DeclaredIdsAreFoundAfterParsing) {
  Document doc = Parsed(kResults);
  EXPECT_EQ(doc.ElementById("A1").FirstChild("result").Text(), "true");
  EXPECT_EQ(doc.ElementById("_A1").Text(), "NED");
  EXPECT_FALSE(doc.ElementById("A9"));
  // teamid and groupid have no ID declaration, so their values are not ids.
  EXPECT_FALSE(doc.ElementById("QAT"));  // teamid is not declared
  EXPECT_FALSE(doc.ElementById("A"));
  // The same markup without the DTD has no ids.
  EXPECT_FALSE(Parsed("<r><game gameid='A1'/></r>").ElementById("A1"));
  EXPECT_FALSE(Document().ElementById("A1"));
}

TEST(XmlIds, FollowCreationChangeAndRemoval) {
  Document doc = Parsed(kResults);
  Node games = doc.Root().FirstChild("games");

  // Setting a declared ID attribute on a new element registers it straight away.
  Node created = games.AppendChild("game");
  created.SetAttribute("gameid", "B1");
  EXPECT_EQ(doc.ElementById("B1"), created);

  // Changing the value releases the old id and registers the new one.
  created.SetAttribute("gameid", "B2");
  EXPECT_FALSE(doc.ElementById("B1"));
  EXPECT_EQ(doc.ElementById("B2"), created);

  Node a1 = doc.ElementById("A1");
  // Remove nulls the handle and releases the id, while the sibling's id stays in place.
  a1.Remove();
  EXPECT_FALSE(a1);
  EXPECT_FALSE(doc.ElementById("A1"));
  EXPECT_TRUE(doc.ElementById("A2"));

  // A new element may take the id of a removed one.
  games.AppendChild("game").SetAttribute("gameid", "A1");
  EXPECT_EQ(doc.ElementById("A1"), games.Children("game").back());

  // Removing an element releases the ids of everything below it; _A1 lies elsewhere and remains.
  games.Remove();
  for (const char* id : {"A1", "A2", "B2"}) EXPECT_FALSE(doc.ElementById(id)) << id;
  EXPECT_TRUE(doc.ElementById("_A1"));
}

// A second element given the same id does not take it over, and removing that element leaves the
// first holder registered.
TEST(XmlIds, DuplicateIdKeepsTheFirstHolder) {
  Document doc = Parsed(kResults);
  Node original = doc.ElementById("A1");
  Node second = doc.Root().FirstChild("games").AppendChild("game");
  second.SetAttribute("gameid", "A1");
  EXPECT_EQ(doc.ElementById("A1"), original);
  second.Remove();
  EXPECT_EQ(doc.ElementById("A1"), original);
}

// Through parsing, changes, removals and copies, an element holds an id exactly when
// ElementById finds it by that id.
TEST(XmlIds, AnElementHoldsTheIdsThatFindIt) {
  // Two g elements share A, one id comes from an entity, and h's id is not declared.
  Document doc = Parsed(R"(<!DOCTYPE r [<!ATTLIST g id ID #REQUIRED><!ENTITY e "E1">]>
    <r><g id="A"/><g id="A"/><g id="B"/><g id="&e;"/><h id="A"/></r>)");
  // For every child, HoldsId must be true exactly when ElementById returns that child. For
  // example, h holds "A" as text but ElementById("A") finds a g, so HoldsId must be false. An id
  // with an extra character is never held.
  const auto check = [&](const char* step) {
    for (const Node& element : doc.Root().Children()) {
      const std::string id = element.Attribute("id");
      EXPECT_EQ(element.HoldsId(id), doc.ElementById(id) == element) << step << " " << element.Name() << " " << id;
      EXPECT_FALSE(element.HoldsId(id + "x")) << step;
    }
  };
  check("parsed");
  std::vector<Node> g = doc.Root().Children("g");
  g[1].SetAttribute("id", "C");
  check("a second holder renamed");
  g[2].SetAttribute("id", "A");
  check("a duplicate made");
  g[0].Remove();
  check("the first holder removed");
  doc.Root().AppendCopy(doc.ElementById("C"));
  check("an element copied");
  doc.Root().AppendChild("g").SetAttribute("id", "A");
  check("an element added");
}

TEST(XmlIds, CopiesFromAnotherDocumentAreRegistered) {
  const std::string game = "<games><game gameid='Z1' no='N1'><f>2</f></game></games>";
  const std::pair<const char*, std::string> sources[] = {
      {"without a DTD", game},
      {"with a DTD", "<!DOCTYPE games [<!ATTLIST game gameid ID #REQUIRED>]>" + game},
      {"declaring another id", "<!DOCTYPE games [<!ATTLIST game no ID #REQUIRED>]>" + game},
  };
  for (const auto& [label, text] : sources) {
    Document doc = Parsed(kResults);
    Node copy;
    {
      Document download = Parsed(text);
      copy = doc.Root().FirstChild("games").AppendCopy(download.Root().FirstChild("game"));
      // The source element is still in place after the copy.
      EXPECT_TRUE(download.Root().FirstChild("game")) << label;  // the source keeps its element
    }
    EXPECT_EQ(doc.ElementById("Z1"), copy) << label;
    EXPECT_EQ(doc.ElementById("Z1").FirstChild("f").Text(), "2") << label;
    // Ids are registered by this document's declarations only, whatever the source declared.
    EXPECT_FALSE(doc.ElementById("N1")) << label;  // this document does not declare "no"
    copy.Remove();
    EXPECT_FALSE(doc.ElementById("Z1")) << label;
  }
}

// A copy carrying an existing id does not take it, and removing the copy leaves the original
// registered.
TEST(XmlIds, CopyOfAnExistingIdDoesNotTakeItOver) {
  Document doc = Parsed(kResults);
  Node original = doc.ElementById("A1");
  Node copy = doc.Root().FirstChild("games").AppendCopy(original);
  EXPECT_EQ(copy.FirstChild("result").Text(), "true");
  EXPECT_EQ(doc.ElementById("A1"), original);
  copy.Remove();
  EXPECT_EQ(doc.ElementById("A1"), original);
}

// A file written without its declaration: the ids it holds are found once declared, the first
// holder of a value winning, later ones follow, and a save carries the declaration.
TEST_F(XmlFiles, DeclaredAfterLoadingIdsAreFoundAndSaved) {
  // Two members share 'a', the first holding n=1, and an other element carries memberid too.
  // Declaring after the load must give 'a' to the first holder and ignore the other element.
  Document doc = Parsed("<members><member memberid='a'><n>1</n></member><member memberid='a'><n>2</n></member>"
                        "<member memberid='b'/><other memberid='c'/></members>");
  EXPECT_FALSE(doc.ElementById("a"));
  ASSERT_TRUE(doc.DeclareId("member", "memberid"));
  EXPECT_TRUE(doc.DeclaresId("member", "memberid"));
  EXPECT_EQ(doc.ElementById("a").FirstChild("n").Text(), "1");
  EXPECT_TRUE(doc.ElementById("b"));
  EXPECT_FALSE(doc.ElementById("c"));  // another element's attribute of that name
  doc.Root().AppendChild("member").SetAttribute("memberid", "d");
  EXPECT_TRUE(doc.ElementById("d"));
  // Declaring the same pair again returns true and changes nothing.
  EXPECT_TRUE(doc.DeclareId("member", "memberid"));  // once is enough

  const fs::path path = dir_ / "members.xml";
  // Save writes the new declaration, so the reloaded document finds the ids without any DeclareId
  // call.
  doc.Save(path.string());
  Document again;
  ASSERT_TRUE(again.LoadFile(path.string())) << again.ParseError();
  EXPECT_TRUE(again.ElementById("d"));
  EXPECT_EQ(again.ElementById("a").FirstChild("n").Text(), "1");
}

// Ids typed by hand with spaces around them read as they would with the declaration in place.
TEST(XmlIds, DeclaredAfterLoadingIdsAreTrimmedAsTheParserTrimsThem) {
  // Leading and trailing whitespace is dropped and the inner double space collapses to one, so
  // "CRC  2" is found as "CRC 2".
  const std::string records = "<teams><team teamid='QAT '/><team teamid=' ECU'/><team teamid='\tSEN\n'/>"
                              "<team teamid='CRC  2'/><other teamid=' x '/></teams>";
  Document declared = Parsed("<!DOCTYPE teams [<!ATTLIST team teamid ID #REQUIRED>]>" + records);
  Document undeclared = Parsed(records);
  ASSERT_TRUE(undeclared.DeclareId("team", "teamid"));
  for (const char* id : {"QAT", "ECU", "SEN", "CRC 2"}) {
    ASSERT_TRUE(declared.ElementById(id)) << id;
    ASSERT_TRUE(undeclared.ElementById(id)) << id;
    // The stored value itself is rewritten to the trimmed form, not just the lookup key.
    EXPECT_EQ(undeclared.ElementById(id).Attribute("teamid"), id);
  }
  // Attributes of undeclared elements keep their spaces.
  EXPECT_EQ(undeclared.Root().FirstChild("other").Attribute("teamid"), " x ");
}

TEST(XmlIds, AnAttributeDeclaredOtherwiseOrNoRootTakesNoId) {
  Document declared = Parsed("<!DOCTYPE members [<!ATTLIST member memberid CDATA #IMPLIED>]><members>"
                             "<member memberid='a'/></members>");
  // An attribute the DTD already declares as CDATA cannot become an ID, so DeclareId returns false
  // and registers nothing.
  EXPECT_FALSE(declared.DeclareId("member", "memberid"));
  EXPECT_FALSE(declared.ElementById("a"));
  Document empty;
  // A document without a root refuses the declaration.
  EXPECT_FALSE(empty.DeclareId("member", "memberid"));
}

// ---- saving ---------------------------------------------------------------------------------

TEST_F(XmlFiles, SaveRoundTripKeepsDeclarationIdsAndText) {
  Document doc = Parsed(kResults);
  Node game = doc.Root().FirstChild("games").AppendChild("game");
  game.SetAttribute("gameid", "B1");
  game.AppendChild("winner").SetText("a & b <c>");
  game.SetAttribute("note", "F\xC3\xA9lix \"x\" & y\n");
  const fs::path path = dir_ / "Results.xml";
  doc.Save(path.string());

  const std::string saved = ReadFile(path);
  // rfind with position 0 tests that the saved file starts with the XML declaration followed by
  // the DOCTYPE.
  EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE results", 0), 0u) << saved;
  EXPECT_NE(saved.find("\n    <game gameid=\"B1\""), std::string::npos) << saved;  // indented like the rest
  EXPECT_NE(saved.find("F\xC3\xA9lix"), std::string::npos);                        // UTF-8, not references

  Document again;
  ASSERT_TRUE(again.LoadFile(path.string())) << again.ParseError();
  EXPECT_EQ(again.ElementById("A1").FirstChild("result").Text(), "true");
  EXPECT_EQ(again.ElementById("B1").FirstChild("winner").Text(), "a & b <c>");
  EXPECT_EQ(again.ElementById("B1").Attribute("note"), "F\xC3\xA9lix \"x\" & y\n");
  // Only the saved file remains in the folder; nothing written along the way is left behind.
  EXPECT_EQ(FileNames(), std::vector<std::string>{"Results.xml"});
}

// Short texts are kept inside their nodes as read; every setter, copy and removal must treat
// them as libxml2's own. Lengths around the size of that room.
TEST_F(XmlFiles, TextsOfEveryLengthAsReadChangeCopyAndSave) {
  std::string text = "<r>";
  // Twenty records with values of lengths 0 to 19, each used as an attribute and as the text of f
  // and g.
  for (int length = 0; length < 20; ++length) {
    const std::string value(static_cast<size_t>(length), 'v');
    text += "<c a=\"" + value + "\"><f>" + value + "</f><g>" + value + "</g></c>";
  }
  Document doc = Parsed(text + "</r>");
  // The copy is taken before the changes, and its texts must stay as read.
  const Document copy = doc.Copy();
  std::vector<Node> records = doc.Root().Children("c");
  ASSERT_EQ(records.size(), 20u);
  for (size_t length = 0; length < records.size(); ++length) {
    const std::string value(length, 'v');
    Node record = records[length];
    EXPECT_EQ(record.FirstChild("f").PlainText(), std::optional<std::string_view>(value));
    record.FirstChild("f").SetText(value + "w");
    record.SetAttribute("a", value + "w");
    // The g copy is appended before the original is removed, so each record ends with one g
    // holding the original value.
    record.AppendCopy(record.FirstChild("g"));
    record.FirstChild("g").Remove();
  }
  const fs::path path = dir_ / "texts.xml";
  doc.Save(path.string());
  Document again;
  ASSERT_TRUE(again.LoadFile(path.string())) << again.ParseError();
  records = again.Root().Children("c");
  ASSERT_EQ(records.size(), 20u);
  for (size_t length = 0; length < records.size(); ++length) {
    const std::string value(length, 'v');
    EXPECT_EQ(records[length].FirstChild("f").Text(), value + "w") << length;
    EXPECT_EQ(records[length].Attribute("a"), value + "w") << length;
    EXPECT_EQ(records[length].Children("g").size(), 1u) << length;
    EXPECT_EQ(records[length].FirstChild("g").Text(), value) << length;
    EXPECT_EQ(copy.Root().Children("c")[length].FirstChild("f").Text(), value) << length;
  }
}

TEST_F(XmlFiles, SaveWithoutDeclarationStartsWithTheRoot) {
  Document doc = Parsed("<?xml version='1.0'?><root><p>x</p></root>");
  // Passing false leaves out the XML declaration, so the file starts with the root element.
  doc.Save((dir_ / "index.htm").string(), false);
  EXPECT_EQ(ReadFile(dir_ / "index.htm").rfind("<root>", 0), 0u) << ReadFile(dir_ / "index.htm");
}

// The folder does not exist, so Save must throw a File error that names the path and must create
// nothing.
TEST_F(XmlFiles, SaveIntoAMissingFolderThrowsAndCreatesNothing) {
  const fs::path path = dir_ / "Results" / "Results.xml";
  try {
    Parsed("<r/>").Save(path.string());
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.kind(), ErrorKind::File);
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
  EXPECT_TRUE(FileNames().empty());
}

TEST_F(XmlFiles, ReadOnlyTargetIsLeftAsItWas) {
  const fs::path path = dir_ / "Results.xml";
  WriteFile(path, "old");
  // Owner and group may read but no one may write, so Save must fail, say read-only, and leave
  // both the content and the folder as they were.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  try {
    Parsed("<r/>").Save(path.string());
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.kind(), ErrorKind::File);
    EXPECT_NE(std::string(error.what()).find("read-only"), std::string::npos) << error.what();
  }
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(FileNames(), std::vector<std::string>{"Results.xml"});
}

TEST_F(XmlFiles, FailedRenameRemovesTheTemporaryFile) {
  // A folder takes the target's name, so Save must fail with File and leave only that folder in
  // place.
  fs::create_directory(dir_ / "Results.xml");  // a folder where the file should go
  EXPECT_EQ(KindOf([&] { Parsed("<r/>").Save((dir_ / "Results.xml").string()); }), ErrorKind::File);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"Results.xml"});
}

TEST_F(XmlFiles, SaveKeepsTheModeOfAReplacedFile) {
  const fs::path kept = dir_ / "kept.xml";
  WriteFile(kept, "old");
  // A replaced file keeps its owner-only mode, while a new file gets owner read-write plus read
  // for group and others.
  fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
  Parsed("<r/>").Save(kept.string());
  EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const fs::path fresh = dir_ / "fresh.xml";
  Parsed("<r/>").Save(fresh.string());
  EXPECT_EQ(fs::status(fresh).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(XmlFiles, SavingAnEmptyDocumentIsAnError) {
  // Save of a document without a root throws Other and writes no file.
  EXPECT_EQ(KindOf([&] { Document().Save((dir_ / "x.xml").string()); }), ErrorKind::Other);
  EXPECT_TRUE(FileNames().empty());
}

TEST(XmlDoctype, TellsEntitiesAndIdDeclarations) {
  struct Case {
    const char* text;
    bool entities;
    bool game_id;
  };
  // DeclaresEntities is true for general, parameter and external entity declarations. DeclaresId
  // needs the element name, the attribute name and the ID type all to match.
  const Case cases[] = {
      {"<games/>", false, false},
      {"<!DOCTYPE games [<!ATTLIST game gameid ID #REQUIRED>]><games/>", false, true},
      {"<!DOCTYPE games [<!ATTLIST game gameid CDATA #REQUIRED>]><games/>", false, false},
      {"<!DOCTYPE games [<!ATTLIST slot gameid ID #REQUIRED>]><games/>", false, false},
      {"<!DOCTYPE games [<!ENTITY a \"x\"><!ATTLIST game gameid ID #REQUIRED>]><games/>", true, true},
      {"<!DOCTYPE games [<!ENTITY % p \"x\">]><games/>", true, false},
      {"<!DOCTYPE games [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><games/>", true, false},
  };
  for (const Case& c : cases) {
    Document doc = Parsed(c.text);
    EXPECT_EQ(doc.DeclaresEntities(), c.entities) << c.text;
    EXPECT_EQ(doc.DeclaresId("game", "gameid"), c.game_id) << c.text;
  }
  // A document without a root declares neither.
  EXPECT_FALSE(Document().DeclaresEntities());
  EXPECT_FALSE(Document().DeclaresId("game", "gameid"));
}

}  // namespace
}  // namespace kelvane::xml
