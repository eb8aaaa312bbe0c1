/*
 * Walks the SVG's XML once with GLib's GMarkup parser and collects the root's points and a record
 * of each direct child. The start and end callbacks share one ReadState, whose depth tells them
 * whether a tag is the root (0), a child of it (1) or something deeper, which is only counted.
 * Complaints about the content are parked in that state, the parser is told to stop, and
 * ReadSvgOutline() throws them once GLib has returned. Malformed XML takes the other path, from
 * GLib's own error to a BakeError with a line number.
 */
#include "svg_outline.h"

#include "bake_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <glib.h>
#include <memory>
#include <regex>

namespace ff::bake {
namespace {

struct ReadState {
    const std::filesystem::path* file = nullptr;
    const std::string* text = nullptr;
    GMarkupParseContext* context = nullptr;
    int depth = 0;
    int tagLine = 0; // where the element being read starts
    SvgOutline outline;
    std::optional<BakeError> fault; // our own complaint, kept here since it must not unwind through GLib
};

// Drops a namespace prefix: "svg:g" gives "g", and "g" stays as it is.
std::string LocalName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

int CurrentLine(GMarkupParseContext* context) {
    int line = 0, column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    return line;
}

/// Byte offset of GMarkup's position (line from 1, characters into it from 1).
size_t OffsetOf(const std::string& text, GMarkupParseContext* context) {
    int line = 0, column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    size_t offset = 0;
    for (int i = 1; i < line && offset != std::string::npos; ++i) offset = text.find('\n', offset) + 1;
    const char* start = text.c_str() + offset;
    const char* end = text.c_str() + text.size();
    const char* at = g_utf8_offset_to_pointer(start, std::max(0, column - 1));
    return static_cast<size_t>(std::min(at, end) - text.c_str());
}

/// GMarkup reports where it is after reading a start tag; the person reading an error wants the line the tag
/// began on, which matters when its attributes run over several lines.
int StartTagLine(const ReadState& state, const char* rawName) {
    size_t offset = OffsetOf(*state.text, state.context);
    // Searches backwards from the parser's position, and with the raw name, because the text holds
    // the prefix too: "<svg:g", not "<g".
    size_t tagStart = state.text->rfind(std::string("<") + rawName, offset);
    if (tagStart == std::string::npos) return CurrentLine(state.context);
    return 1 + static_cast<int>(std::count(state.text->begin(), state.text->begin() + tagStart, '\n'));
}
const char* FindAttribute(const char** names, const char** values, const char* wanted) {
    for (int i = 0; names[i]; ++i)
        if (std::strcmp(names[i], wanted) == 0) return values[i];
    return nullptr;
}

// A missing attribute gives nothing, while one that is present but malformed throws. The message
// uses tagLine, so that must be set before the call.
std::optional<Vec2> ReadPointAttribute(ReadState& state, const char** names, const char** values,
                                       const char* attribute) {
    const char* text = FindAttribute(names, values, attribute);
    if (!text) return std::nullopt;
    std::optional<Vec2> point = ParsePoint(text);
    if (!point)
        throw BakeError(*state.file, state.tagLine,
                        std::string(attribute) + " must be two numbers \"x y\", not \"" + text + "\"");
    return point;
}

void ReadRoot(ReadState& state, const std::string& tag, const char** names, const char** values) {
    if (tag != "svg")
        throw BakeError(*state.file, state.tagLine, "the root element is <" + tag + ">, not <svg>");
    state.outline.pivot = ReadPointAttribute(state, names, values, "data-pivot");
    state.outline.origin = ReadPointAttribute(state, names, values, "data-origin");
}

void ReadTopElement(ReadState& state, const std::string& tag, const char** names, const char** values) {
    SvgTopElement element;
    element.tag = tag;
    element.line = state.tagLine;
    if (const char* id = FindAttribute(names, values, "id")) element.id = id;
    element.pivot = ReadPointAttribute(state, names, values, "data-pivot");
    const char* hidden = FindAttribute(names, values, "data-hidden");
    // Only the exact text "true" hides the element; "TRUE", "1" or no attribute leave it shown.
    element.hidden = hidden && std::strcmp(hidden, "true") == 0;
    state.outline.elements.push_back(std::move(element));
}

void OnStartElement(GMarkupParseContext*, const char* name, const char** names, const char** values,
                    void* data, GError** error) {
    auto& state = *static_cast<ReadState*>(data);
    std::string tag = LocalName(name);
    // Finding the line scans the text from its start, so it is done only for the two levels that
    // use it.
    if (state.depth <= 1) state.tagLine = StartTagLine(state, name);
    try {
        if (state.depth == 0) ReadRoot(state, tag, names, values);
        if (state.depth == 1) ReadTopElement(state, tag, names, values);
    } catch (const BakeError& fault) {
        // The copy keeps the file and line for the rethrow. Setting the GError is what makes
        // GMarkup stop and report failure.
        state.fault = fault;
        g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, fault.what());
    }
    // Raised after the tag is handled, so the root is seen at depth 0. OnEndElement() lowers it
    // again, for self-closing tags too, which keeps siblings at the same depth.
    ++state.depth;
}

void OnEndElement(GMarkupParseContext*, const char*, void* data, GError**) {
    --static_cast<ReadState*>(data)->depth;
}

/// GMarkup words its errors "Error on line 3 char 7: ...": the line goes in front, the rest is the message.
std::string MessageWithoutPosition(const char* message) {
    // Text that does not match passes through unchanged. The line is dropped here because the
    // caller passes it to BakeError separately.
    static const std::regex position("^Error on line [0-9]+ char [0-9]+: ");
    return std::regex_replace(message, position, "");
}

} // namespace

std::optional<Vec2> ParsePoint(const std::string& text) {
    float coordinates[2];
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 2; ++i) {
        while (at < end && (*at == ' ' || *at == ',' || *at == '\t' || *at == '\n')) ++at;
        auto [next, fault] = std::from_chars(at, end, coordinates[i]);
        // from_chars accepts "inf" and "nan" as numbers, hence the second test. It also ignores
        // the locale, so the decimal sign is a point everywhere.
        if (fault != std::errc() || !std::isfinite(coordinates[i])) return std::nullopt;
        at = next;
    }
    while (at < end && (*at == ' ' || *at == '\t' || *at == '\n')) ++at;
    // Anything left but blanks rejects the whole text: "3 4 " is a point, "3 4 5", "3 4px" and "3
    // 4," are not.
    if (at != end) return std::nullopt;
    return Vec2(coordinates[0], coordinates[1]);
}

SvgOutline ReadSvgOutline(const std::string& text, const std::filesystem::path& file) {
    static const GMarkupParser parser = {OnStartElement, OnEndElement, nullptr, nullptr, nullptr};
    ReadState state;
    state.file = &file;
    state.text = &text;
    std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &state, nullptr),
        g_markup_parse_context_free);
    state.context = context.get();
    GError* error = nullptr;
    // The second call reports a document that ends too early, such as one with an unclosed
    // element. It must not run after a failed parse, when `error` is already set.
    bool parsed =
        g_markup_parse_context_parse(context.get(), text.data(), static_cast<gssize>(text.size()), &error) &&
        g_markup_parse_context_end_parse(context.get(), &error);
    // Our own fault goes first, since GLib's error is then only the signal raised by
    // OnStartElement(). The GError is freed before each throw, as nothing else owns it.
    if (!parsed && state.fault) {
        g_error_free(error);
        throw *state.fault;
    }
    if (!parsed) {
        std::string message = MessageWithoutPosition(error->message);
        g_error_free(error);
        throw BakeError(file, CurrentLine(context.get()), message);
    }
    // A member of a local is not moved implicitly; without std::move the element list would be
    // copied.
    return std::move(state.outline);
}

} // namespace ff::bake
