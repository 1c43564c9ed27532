/*
 * Builds the parts of a minimal workbook in memory and packs them into a zip at a given path.
 * workbookParts returns a map from part name to XML, which a test may change or erase from before
 * writeZip stores it, so odd packages start from the same base as good ones. The fragments are
 * inserted as they are, neither escaped nor checked, which lets a test pass in malformed XML on
 * purpose.
 */
#pragma once
// Hand-made .xlsx packages for the reader tests: the parts given as texts, zipped
// with libzip, so each test shows the XML it feeds the reader.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <map>
#include <string>
#include <zip.h>

namespace platform::files::test {

using Parts = std::map<std::string, std::string>;

inline void writeZip(const QString& path, const Parts& parts)
{
    QFile::remove(path);
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The map is sorted by name, so the entries come out in the same order each time, with
    // [Content_Types].xml ahead of _rels and xl.
    for (const auto& [name, text] : parts) {
        // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
        // strings in parts must stay alive and unchanged until then.
        zip_source_t* src = zip_source_buffer(zip, text.data(), text.size(), 0);
        zip_file_add(zip, name.c_str(), src, ZIP_FL_OVERWRITE);
    }
    zip_close(zip);
}

// The parts of a one-sheet workbook around the given sheet data.
inline Parts workbookParts(const std::string& sheetData, const std::string& workbookPr = {},
                           const std::string& sharedStrings = {}, const std::string& styles = {})
{
    Parts p;
    // No content types are declared, so a reader can find the parts only through the
    // relationships.
    p["[Content_Types].xml"] = R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)";
    p["_rels/.rels"] = R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    // The text of workbookPr is a whole element, such as one with date1904="1", and stands before
    // the sheets. The sheet's rId1 must match the first relationship below.
    p["xl/workbook.xml"] = R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                           + workbookPr + R"(<sheets><sheet name="Foaie" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    std::string rels = R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)";
    // Without shared strings neither the part nor its relationship exists, so the package never
    // points at something absent; the same goes for styles.
    if (!sharedStrings.empty()) {
        rels += R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)";
        p["xl/sharedStrings.xml"] = R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" + sharedStrings + "</sst>";
    }
    if (!styles.empty()) {
        // This target starts with a slash and counts from the package root, while the other two
        // are relative to xl/. A reader has to resolve both forms.
        rels += R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="/xl/styles.xml"/>)";
        p["xl/styles.xml"] = R"(<?xml version="1.0"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" + styles + "</styleSheet>";
    }
    p["xl/_rels/workbook.xml.rels"] = rels + "</Relationships>";
    p["xl/worksheets/sheet1.xml"] = R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
                                    + sheetData + "</sheetData></worksheet>";
    return p;
}

} // namespace platform::files::test
