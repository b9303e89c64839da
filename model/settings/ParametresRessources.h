#pragma once
// How class parts and groups are named when they are created, and the service
// quota a new teacher starts with (the country's default, 18 hours in France).

#include "core/calendar/Duree.h"
#include "model/settings/ParametresBaseAmbSimples.h"
#include "model/settings/Type_NommageGroupeAmb.h"
#include "model/settings/Type_NommagePartieAmb.h"

namespace vsm {

class TParametresRessources : public TParametresBaseAmbSimples {
public:
    enum : uint32_t {
        cIndexNommageParties = 1,
        cIndexNommageGroupes = 2,
        cIndexQuotiteProfesseurParDefaut = 3,
    };

    TParametresRessources() { Initialiser(); }

    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    const TypeNommagePartie& NommageParties() const { return FNommageParties; }
    const TypeNommageGroupe& NommageGroupes() const { return FNommageGroupes; }
    TypeDuree GetQuotiteProfesseurParDefaut() const { return TypeDuree(FQuotiteProfesseurParDefaut); }

    // Group setters: each changed member under its short name.
    void SetNommageParties(const TypeNommagePartie& AValeur);
    // "PatternNom" (the four entries as a Cardinal) when any entry differs,
    // "SuffixeNom" when the suffix does.
    void SetNommageGroupes(const TypeNommageGroupe& AValeur);
    void SetQuotiteProfesseurParDefaut(TypeDuree AValeur);

private:
    TypeNommagePartie FNommageParties;
    TypeNommageGroupe FNommageGroupes;
    double FQuotiteProfesseurParDefaut = 0;
};

} // namespace vsm
