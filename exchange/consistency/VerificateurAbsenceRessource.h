#pragma once
// The verifier of resource absences (a teacher, group, class, class part or
// room unavailable over a span of timetable places): an absence with inverted
// places or outside the school year is deleted.

#include "exchange/consistency/VerificationArticleAmb.h"

namespace vsm {

enum class TypeGenreRessource : uint8_t;

// "du professeur", "du groupe", "de la classe", "de la partie division", "de la salle".
QString TexteGenreRessourceAbsence(TypeGenreRessource AGenre);
// A teacher's name and first name; the name of a group, a class, a class part or a room.
QString NomRessourceAbsence(TBaseXiAmb& ABase, TypeGenreRessource AGenre, uint32_t ANumero);

// Places inverted, or a first day before the school year or a last day after it.
class TVerificateurDatesDAbsenceRessource : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

class TVerificateurAbsenceRessource_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

class TVerificateurAbsenceRessource : public TVerificateurAbsenceRessource_Base {
public:
    using TVerificateurAbsenceRessource_Base::TVerificateurAbsenceRessource_Base;
    void AjouterVerificateurs() override;

    // Repairs the superposed absences of each resource; the report, if any,
    // goes under AErreurMere.
    static void VerifierSuperpositionsAbsencesRessource(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
