#pragma once
// Windows-1252, the code page of every 8-bit text the suite stores (short strings, AnsiString, record fields).
// Key bytes never pass through here: they stay raw bytes from end to end.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace cp1252 {

// One byte to its character (bytes without a character, 0x81 0x8D 0x8F 0x90 0x9D, map to U+0081 and so on).
QChar toChar(unsigned char b);
// One character to its byte; characters outside the code page give '?'.
unsigned char fromChar(QChar c, bool* ok = nullptr);

QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype len);
// The same for the short texts of records, which are read many times over: the texts decoded last on this thread
// are kept by their bytes, and a text of the same bytes is handed out as a shared copy instead of a new string.
QString decodeGemerkt(const char* data, qsizetype len);
// Every character to its byte; a character outside the Basic Multilingual Plane (a UTF-16 pair) gives one '?'.
QByteArray encode(const QString& text);
// Whether every character of the text has its byte, so that the text is stored as it is: decode(encode(text)) is
// the text itself. Answered without making either.
bool darstellbar(const QString& text);
// The bytes of the first n characters (for a field that holds n bytes).
QByteArray encodeLeft(const QString& text, qsizetype n);
// The same bytes written to out, which has room for n of them: their count (the record writers encode in
// place, without a byte array per field).
qsizetype encodeInto(const QString& text, qsizetype n, char* out);

// Upper and lower case one character at a time, as the platform's ANSI routines do: "ß" stays "ß",
// so a text keeps its length.
QString upper(const QString& s);
QString lower(const QString& s);
QChar upperChar(QChar c);
QChar lowerChar(QChar c);

} // namespace cp1252
