// E-mail address encoding: on a page cut into blocks, every e-mail address
// of the markup is written as numeric character references, so that a
// browser shows it and a mailto link works as before while a program
// harvesting addresses from the source does not read it.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

// The addresses, in text order: each of fewer than 48 bytes is replaced,
// wherever it stands in the text (also inside a longer address found later),
// by its characters of codes 64 to 122 written as the references of
// `entityList` ("&#64;,&#65;,..."); longer ones stay in plain text.
std::string EncodeEmailAddresses(const std::string& text, const std::string& entityList);

// The pipeline's step: on a page cut into blocks, with "Encode email
// addresses" checked and enabled, outside raw text (xmp and the like),
// where a browser shows a reference as written.
std::string RunEmailEncoding(std::string text, const PageCall& call);

}  // namespace OptimizeModule
