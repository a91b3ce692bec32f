#include "format/quorvel/account_item.hpp"

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace kiv::format {

AccountItem::AccountItem() : AccountItem(Fields{0, 0, 0, "", 0, ""}) {}

AccountItem::AccountItem(Fields fields)
    : fields(fields),
      id(std::get<0>(fields)),
      year(std::get<1>(fields)),
      code(std::get<2>(fields)),
      name(std::get<3>(fields)),
      category(std::get<4>(fields)),
      color(std::get<5>(fields)) {
    json["id"] = Json::UInt(id);
    json["year"] = Json::UInt(year);
    json["code"] = Json::UInt(code);
    json["name"] = name;
    json["category"] = Json::UInt(category);
    json["color"] = color;
}

AccountItem::AccountItem(Json::Value value) : json(value) {
    kiv::assert::check_boolean(validate(value), "include/format/quorvel/account_item", __LINE__);
    id = value["id"].asUInt();
    year = value["year"].asUInt();
    code = value["code"].asUInt();
    name = value["name"].asString();
    category = value["category"].asUInt();
    color = value["color"].asString();
}

bool AccountItem::validate(Json::Value value) const {
    if (!value.isObject()) return false;
    for (const char* key : {"id", "year", "code", "name", "category", "color"})
        if (!value.isMember(key)) return false;
    for (const char* key : {"id", "year", "code", "category"})
        if (!value[key].isUInt()) return false;
    if (!value["name"].isString() || !value["color"].isString()) return false;
    return validate(value["id"].asUInt(), value["year"].asUInt(), value["code"].asUInt(),
                    value["name"].asString(), value["category"].asUInt(),
                    value["color"].asString());
}

bool AccountItem::validate(unsigned, unsigned, unsigned, std::string, unsigned category,
                           std::string color) const {
    return category < 6 && kiv::utils::is_color(color);
}

}  // namespace kiv::format
