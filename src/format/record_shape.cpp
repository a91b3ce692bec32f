/*
 * Keeps the JSON members a record does not model, and the edits made to it, so that both can be
 * written back. keep_unknown stores the compact text that unknown_members_text makes from members
 * outside the known names. edits() hands out a lazily created object, and add_to merges both into
 * an outgoing object.
 */
#include "format/record_shape.hpp"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <memory>

namespace kiv::format {

// An empty text with nothing stored does nothing, so a record without unknown members allocates
// nothing. extra_ is dropped again once the text is empty and the edits are null.
void JsonMirror::keep_unknown(std::string object_text) {
    if (object_text.empty() && !extra_) return;
    if (!extra_) extra_ = make_value<Extra>();
    extra_->unknown = std::move(object_text);
    if (extra_->unknown.empty() && extra_->edits.isNull()) extra_.reset();
}

Json::Value& JsonMirror::edits() {
    if (!extra_) extra_ = make_value<Extra>();
    if (extra_->edits.isNull()) extra_->edits = Json::Value(Json::objectValue);
    return extra_->edits;
}

void JsonMirror::add_to(Json::Value& object) const {
    if (!extra_) return;
    const std::string& unknown = extra_->unknown;
    if (!unknown.empty()) {
        Json::CharReaderBuilder builder;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value kept;
        std::string errors;
        // the text was written by unknown_members_text from a value that was read: it parses
        if (reader->parse(unknown.data(), unknown.data() + unknown.size(), &kept, &errors) &&
            kept.isObject())
            for (const std::string& name : kept.getMemberNames()) object[name] = kept[name];
    }
    // a key that was only read through operator[] is null there: it sends the record's value
    const Json::Value& edits = extra_->edits;
    // Edits are applied after the unknown members, so an edit with the same name replaces the kept
    // value.
    if (edits.isObject())
        for (const std::string& name : edits.getMemberNames())
            if (!edits[name].isNull()) object[name] = edits[name];
}

namespace detail {

std::string unknown_members_text(const Json::Value& value, const std::string_view* known,
                                 std::size_t count) {
    Json::Value unknown(Json::objectValue);
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string name = it.name();
        if (std::find(known, known + count, std::string_view(name)) == known + count)
            unknown[name] = *it;
    }
    // When every member is known, this returns an empty string, which keep_unknown treats as
    // nothing to keep.
    if (unknown.empty()) return {};
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, unknown);
}

}  // namespace detail

}  // namespace kiv::format
