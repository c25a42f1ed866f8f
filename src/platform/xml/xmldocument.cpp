/*
 * Wraps a pugixml tree so that callers handle just XmlDocument and XmlNode. Both load methods
 * parse through LoadBuffer into the one pugi::xml_document the Impl owns, and Root gives the node
 * from which selections, texts and attributes are read. An XmlNode is a bare pointer into that
 * tree: it owns nothing, and it dangles once the document is destroyed or loaded again.
 */
#include "platform/xml/xmldocument.h"

#include <pugixml.hpp>

namespace {

pugi::xml_node NodeOf(const void* p) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(p)));
}

bool LoadBuffer(pugi::xml_document& doc, std::string_view text, pugi::xml_encoding encoding,
                std::string* error) {
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, encoding);
    if (!result) {
        // After a fault pugixml keeps the part of the tree it had already parsed; the reset leaves
        // an empty document instead.
        doc.reset();
        if (error)
            *error =
                std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return false;
    }
    return true;
}

}  // namespace

struct XmlDocument::Impl {
    pugi::xml_document doc;
};

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::LoadXml(std::string_view text, std::string* error) {
    return LoadBuffer(impl_->doc, text, pugi::encoding_auto, error);
}

bool XmlDocument::LoadUtf8Xml(std::string_view text, std::string* error) {
    return LoadBuffer(impl_->doc, text, pugi::encoding_utf8, error);
}

XmlNode XmlDocument::Root() const {
    return XmlNode(impl_->doc.internal_object());
}

std::vector<XmlNode> XmlNode::SelectNodes(std::string_view xpath) const {
    std::vector<XmlNode> nodes;
    if (!node_) return nodes;
    try {
        const pugi::xpath_node_set set = NodeOf(node_).select_nodes(std::string(xpath).c_str());
        nodes.reserve(set.size());
        // An expression such as @name selects attributes, whose node() is null; these are left out
        // of the result.
        for (const pugi::xpath_node& n : set)
            if (n.node()) nodes.push_back(XmlNode(n.node().internal_object()));
    } catch (const pugi::xpath_exception&) {
        nodes.clear();  // not valid XPath: nothing selected
    }
    return nodes;
}

XmlNode XmlNode::SelectSingleNode(std::string_view xpath) const {
    const std::vector<XmlNode> nodes = SelectNodes(xpath);
    return nodes.empty() ? XmlNode() : nodes.front();
}

std::string XmlNode::Text() const {
    if (!node_) return {};
    const pugi::xml_node node = NodeOf(node_);
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
    // Depth first without recursion, so that a deeply nested document cannot exhaust the stack.
    std::string text;
    // Used as a stack: children are pushed last to first, so that the first is popped next. An
    // element holding x, then a child element holding y, then z gives "xyz".
    std::vector<pugi::xml_node> pending;
    for (pugi::xml_node c = node.last_child(); c; c = c.previous_sibling()) pending.push_back(c);
    while (!pending.empty()) {
        const pugi::xml_node n = pending.back();
        pending.pop_back();
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            text += n.value();
        } else if (n.type() == pugi::node_element) {
            for (pugi::xml_node c = n.last_child(); c; c = c.previous_sibling())
                pending.push_back(c);
        }
    }
    return text;
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    if (!node_) return std::nullopt;
    const pugi::xml_attribute a = NodeOf(node_).attribute(std::string(name).c_str());
    // A missing attribute gives nullopt, while one with an empty value gives an empty string.
    if (!a) return std::nullopt;
    return std::string(a.value());
}
