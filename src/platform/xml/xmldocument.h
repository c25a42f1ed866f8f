#pragma once
// An XML document with XPath 1.0 selection, as the equipment readers use it:
// load a text, select node lists and single nodes relative to a node, read a
// node's text and an attribute by name. Built on pugixml; the rest of the
// program sees only these types.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class XmlNode {
  public:
    XmlNode() = default;

    bool IsNull() const { return node_ == nullptr; }
    // The nodes an XPath expression selects with this node as context, in
    // document order; empty for an expression that is not valid XPath.
    std::vector<XmlNode> SelectNodes(std::string_view xpath) const;
    // The first node an expression selects; a null node when none does.
    XmlNode SelectSingleNode(std::string_view xpath) const;
    // The text content of the node (of all its text descendants).
    std::string Text() const;
    // The value of the attribute of that name; none when it has none.
    std::optional<std::string> Attribute(std::string_view name) const;

  private:
    friend class XmlDocument;
    explicit XmlNode(const void* node) : node_(node) {}
    const void* node_ = nullptr;  // a pugi::xml_node_struct of the owning document
};

class XmlDocument {
  public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Parses the text; false with a description of the fault (and its
    // offset) when it is not well-formed XML.
    bool LoadXml(std::string_view text, std::string* error = nullptr);
    // The same for a text already decoded to UTF-8: the encoding its declaration names (as an
    // encoding="ISO-8859-1" of the file it came from) is not applied a second time.
    bool LoadUtf8Xml(std::string_view text, std::string* error = nullptr);
    // The document node, the context of a whole-document search.
    XmlNode Root() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
