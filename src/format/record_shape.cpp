#include "format/record_shape.hpp"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <memory>

namespace kiv::format {

void JsonMirror::keep_unknown(std::string object_text) {
    if (object_text.empty()) {
        unknown_.reset();
        return;
    }
    unknown_ = make_value<std::string>(std::move(object_text));
}

Json::Value& JsonMirror::edits() {
    if (!edits_) edits_ = make_value<Json::Value>(Json::objectValue);
    return *edits_;
}

void JsonMirror::add_to(Json::Value& object) const {
    if (unknown_) {
        Json::CharReaderBuilder builder;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value kept;
        std::string errors;
        // the text was written by unknown_members_text from a value that was read: it parses
        if (reader->parse(unknown_->data(), unknown_->data() + unknown_->size(), &kept, &errors) &&
            kept.isObject())
            for (const std::string& name : kept.getMemberNames()) object[name] = kept[name];
    }
    // a key that was only read through operator[] is null there: it sends the record's value
    if (edits_)
        for (const std::string& name : edits_->getMemberNames())
            if (!(*edits_)[name].isNull()) object[name] = (*edits_)[name];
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
    if (unknown.empty()) return {};
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, unknown);
}

}  // namespace detail

}  // namespace kiv::format
