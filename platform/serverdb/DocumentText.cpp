#include "platform/serverdb/DocumentText.h"

#include "platform/db/DbValue.h"

void DocumentText::open(const char* element) {
    endStartTag();
    m_text += '<';
    m_text += element;
    m_open.push_back(element);
    m_inStartTag = true;
}

void DocumentText::attribute(const char* name, std::string_view value) {
    m_text += ' ';
    m_text += name;
    m_text += "=\"";
    value = value.substr(0, value.find('\0'));
    size_t plain = 0;
    for (size_t at = 0; at < value.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(value[at]);
        if (c >= 32 && c != '&' && c != '<' && c != '"') continue;
        m_text.append(value.data() + plain, at - plain);
        plain = at + 1;
        if (c == '&')
            m_text += "&amp;";
        else if (c == '<')
            m_text += "&lt;";
        else if (c == '"')
            m_text += "&quot;";
        else
            m_text.append({'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'});
    }
    m_text.append(value.data() + plain, value.size() - plain);
    m_text += '"';
}

void DocumentText::attribute(const char* name, long long value) { attribute(name, std::to_string(value)); }

void DocumentText::attribute(const char* name, const DbResult& row, int column) {
    const DbValue value = row.valueAt(column);
    if (const std::string* text = value.text())
        attribute(name, *text);
    else
        attribute(name, value.asText());
}

void DocumentText::attributes(const std::vector<const char*>& names, const DbResult& row) {
    const size_t columns = static_cast<size_t>(row.columnCount());
    for (size_t k = 0; k < names.size() && k < columns; ++k) attribute(names[k], row, static_cast<int>(k));
}

void DocumentText::element(const char* element, const std::vector<const char*>& names, const DbResult& row) {
    open(element);
    attributes(names, row);
    close();
}

void DocumentText::close() {
    if (m_inStartTag) {
        m_text += "/>";
        m_inStartTag = false;
    } else {
        m_text += "</";
        m_text += m_open.back();
        m_text += '>';
    }
    m_open.pop_back();
}

void DocumentText::answerAs(std::vector<DbRow>& rows) {
    DbRow row;
    row.emplace_back(std::move(m_text));
    rows.push_back(std::move(row));
}

void DocumentText::endStartTag() {
    if (!m_inStartTag) return;
    m_text += '>';
    m_inStartTag = false;
}
