#pragma once
// The web fetch is a module of its own (libampora_http.so beside the program), loaded when it is first
// used: the network library and what it brings along then cost the program's start nothing.
#include <QString>

#include "common/platform.h"

// The module's one entry: an HTTP GET of `url`, its body handed over piece by piece (see
// PlatformDiensten::http_get_stroom). `mag_naar` says whether a redirect may be followed to an address.
// True on a success status; otherwise an error text in `fout`.
using HttpOphaler = bool (*)(const QString& url, const PlatformDiensten::HttpStroom& stroom,
                             int tijdslimiet_ms, bool (*mag_naar)(const QString& adres), QString& fout);
inline constexpr const char* http_module_bestand = "libampora_http.so";
inline constexpr const char* http_ophaler_naam = "ampora_http_ophalen";
