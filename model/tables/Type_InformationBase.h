#pragma once
// The versions the history of a base records, and what the running program
// says of itself when a history entry is made.

#include "core/options/Version.h"
#include "model/tables/decl/InformationsBase.h"

#include <QtCore/QString>

#include <cstdint>
#include <optional>

namespace vsm {

// Components taken as one byte each; the application name kept.
TypeVersion VersionDepuisInfoBase(const TypeInfoBaseVersion& AInfo);
// The first four components (missing ones 0) and the application name.
TypeInfoBaseVersion InfoBaseDepuisVersion(const TypeVersion& AVersion);
// Kinds 0 to 8 give the value of the same ordinal, any other IBTA_NonDefini.
// Only the low seven bits of AGenre are looked at.
TypeInfoBaseTypeApplication TypeApplicationDepuisGenre(uint32_t AGenre);
// Countries 1 to 7 give the value of the same ordinal, 0 and any other
// IBP_FRANCE. Only the low seven bits of APays are looked at.
TypeInfoBasePaysDistribution PaysDistributionDepuisPays(uint32_t APays);

// What the running program reports of itself.
struct TypeDescriptionApplication {
    TypeVersion Version;  // its application name is the program's name
    QString IDNomProduit;
    uint32_t GenreApplication = 0;
};

// The description registered in the process; none until the application registers one.
const TypeDescriptionApplication* DescriptionApplication();
// Replaces it (none: std::nullopt) and answers the former one.
std::optional<TypeDescriptionApplication> DefinirDescriptionApplication(
    std::optional<TypeDescriptionApplication> ADescription);

// Registers a description for the life of the object and puts the former one back.
class TPorteeDescriptionApplication {
public:
    explicit TPorteeDescriptionApplication(std::optional<TypeDescriptionApplication> ADescription)
        : FAncienne(DefinirDescriptionApplication(std::move(ADescription))) {}
    ~TPorteeDescriptionApplication() { DefinirDescriptionApplication(std::move(FAncienne)); }
    TPorteeDescriptionApplication(const TPorteeDescriptionApplication&) = delete;
    TPorteeDescriptionApplication& operator=(const TPorteeDescriptionApplication&) = delete;

private:
    std::optional<TypeDescriptionApplication> FAncienne;
};

// The program's title for a version: its name, a blank and the first four
// components joined by "." (the components alone when the name is empty).
QString TitreApplicationDeVersion(const TypeVersion& AVersion);

// The application part of a new history entry: from the registered
// description; without one, a zero version and IBTA_NonDefini. The country
// is the process-wide one.
TypeInfoBaseApplication InfoBaseApplicationCourante();

} // namespace vsm
