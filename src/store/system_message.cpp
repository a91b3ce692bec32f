/*
 * Formats a message as its stamp's datetime in brackets, followed by its text.
 */
#include "store/system_message.hpp"

SystemMessage::SystemMessage(std::string message) : text(std::move(message)) {}

std::string SystemMessage::display_text() const {
    return "[" + stamp.datetime() + "]" + text;
}
