#pragma once
// Which guardians a student has: the kinship, the legal-guardian rank (0 none,
// 1 first, 2 second: each held once at most per student), the documents the
// guardian receives for that student and the access to the parents' web space.

#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/decl/Familles.h"

namespace vsm {

// The filters of ResponsablesDEleveParLegalite.
inline constexpr uint32_t FiltreResponsablesNonLegaux = 0;
inline constexpr uint32_t FiltreResponsableLegal1 = 1;
inline constexpr uint32_t FiltreResponsableLegal2 = 2;
inline constexpr uint32_t FiltreResponsablesLegaux = 3;

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
public:
    using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;

    bool ExisteRelation(uint32_t AEleve, uint32_t AResponsable) { return NumeroRelation(AEleve, AResponsable) != 0; }
    // The guardian of legal rank ARang; 0 when none.
    uint32_t NumeroResponsableLegal(uint32_t AEleve, uint32_t ARang);
    uint32_t NumeroResponsableLegal1(uint32_t AEleve) { return NumeroResponsableLegal(AEleve, 1); }
    uint32_t NumeroResponsableLegal2(uint32_t AEleve) { return NumeroResponsableLegal(AEleve, 2); }
    uint32_t NombreElevesDuResponsable(uint32_t AResponsable) {
        return uint32_t(ElevesDuResponsable(AResponsable).Count());
    }
    // The students for whom the guardian is a legal guardian (rank 1 or 2), by student.
    TCardinalDynArray ElevesDontResponsableLegal(uint32_t AResponsable);
    // The student's guardians whose rank passes AFiltre (one of the Filtre
    // constants above; any other value keeps none), rank 0 first, then 1, then 2.
    TCardinalDynArray ResponsablesDEleveParLegalite(uint32_t AEleve, uint32_t AFiltre);
    bool ADeuxResponsablesLegaux(uint32_t AEleve) {
        return ResponsablesDEleveParLegalite(AEleve, FiltreResponsablesLegaux).size() == 2;
    }
    bool AUnResponsableLegal(uint32_t AEleve) {
        return !ResponsablesDEleveParLegalite(AEleve, FiltreResponsablesLegaux).empty();
    }
    // The student's guardians whose rank is exactly ARang.
    TCardinalDynArray ResponsablesDEleveDeRang(uint32_t AEleve, uint32_t ARang);
    // The guardians without any student.
    uint32_t NombreResponsablesSansEleve() const;
    // The guardians with a student still in the school at ADate.
    uint32_t NombreResponsablesAvecEleveALaDate(TDateTime ADate);
    // No guardian of the student receives the student's information and can
    // be reached by SMS (SMS allowed, a mobile number once trimmed).
    bool AucunResponsableJoignableParSMS(uint32_t AEleve);
    // The guardian's students still in the school at ADate, and, with
    // AVecAccesEspaceParents, whom the guardian sees in the parents' web space.
    TypeEnsembleCardinal ElevesDuResponsableALaDate(uint32_t AResponsable, bool AVecAccesEspaceParents,
                                                    TDateTime ADate);
    bool AAccesEspaceParentsPour(uint32_t AResponsable, uint32_t AEleve);
    bool EstDestinataireInfosElevePour(uint32_t AResponsable, uint32_t AEleve);
    // The guardians who receive the student's information.
    TypeEnsembleCardinal DestinatairesInfosEleve(uint32_t AEleve);
    TypeEnsembleCardinal DestinatairesInfosEleves(std::span<const uint32_t> AEleves);

protected:
    TypeModeIndexation DeclIndexResponsableLegal(const TypeRelationEleveResponsable& AArticle) override {
        return AArticle.ResponsableLegal != 0 ? modeUnique : modeNonUnique;
    }

private:
    // The relation of that student and guardian, or null.
    const TypeRelationEleveResponsable* Relation(uint32_t AEleve, uint32_t AResponsable);
};

} // namespace vsm
