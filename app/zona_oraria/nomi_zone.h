// SPDX-License-Identifier: MIT
#pragma once
// The names of time zones that tzdata knows, from its own list (tzdata.zi in
// the zone database's folder): each Zone's, and each Link's with the zone it
// stands for. Without that file, the files of the folder that are zones
// (TZif), less the folders and files that are not names (posix/, right/,
// posixrules, localtime). Plain C++, no toolkit.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

// The zone that the name stands for: the name itself for a Zone, the Link's
// target for a link ("US/Eastern": "America/New_York"). None for a name that
// tzdata does not know: a path ("./Europe/Rome", "Europe//Rome"), a file of the
// folder that is no name ("posixrules", "right/Europe/Rome"), "Factory" (the
// zone of a clock not set yet), any other text.
std::optional<std::string> zona_di_tzdata(std::string_view nome, const std::filesystem::path& cartella);

// The real zone nearest to a name that is none: the same file named as a path
// or under posix/ or right/, the file a link of the folder points to
// ("posixrules": "America/New_York"), Etc/UTC for "Factory", the name in
// other capitals, a zone of the same city, else the one whose name differs in
// the fewest characters, when they are at most a third of it. None when no
// zone comes near.
std::optional<std::string> zona_piu_vicina(std::string_view nome, const std::filesystem::path& cartella);

// Every Link of tzdata.zi, as link and target; empty when the file cannot be read.
std::vector<std::pair<std::string, std::string>> collegamenti_di_tzdata(const std::filesystem::path& cartella);

}  // namespace quorvane
