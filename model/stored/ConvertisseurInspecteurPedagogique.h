#pragma once
// The inspector named in a single text by data older than the school base
// ("Dupont Jean Pierre"), offered to the conversions of such data under the
// name "InspecteurTEVAvantAmberon" of the converter dictionary.

#include "core/objects/ObjetInterfacable.h"

#include <QtCore/QString>
#include <cstdint>

namespace vsm {

class TBaseXi;

inline constexpr char16_t NomConvertisseurInspecteurTEVAvantAmberon[] = u"InspecteurTEVAvantAmberon";

class TConvertisseurInspecteurPedagogique : public TObjetInterfacable {
public:
    explicit TConvertisseurInspecteurPedagogique(TBaseXi* ABaseXiAmb) : FBaseXiAmb(ABaseXiAmb) {}

    // The name is the text before its first blank, the first name the rest,
    // both trimmed (blanks and control characters); a text without blank is a
    // name alone. The inspector is looked up by both, case and accents
    // ignored; 0 for an empty name or when none is found. Creating a missing
    // inspector needs the logins an inspector requires, whose name rules this
    // layer does not have yet: none is created.
    void ConvertirDepuisNom(const QString& ANomInspecteur, uint32_t& ANumeroInspecteur);

    // The name and first name ConvertirDepuisNom reads in a text.
    static void Decouper(const QString& ANomInspecteur, QString& ANom, QString& APrenom);

private:
    TBaseXi* FBaseXiAmb;
};

} // namespace vsm
