#pragma once
// The kinds of internship. Three are built in, kept from change and deletion
// once the base has registered them; one of them, "En entreprise", is the
// kind of a new session.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/PreparationStages.h"

namespace vsm {

// The labels of the built-in kinds, in the order they are registered.
inline constexpr const char16_t* LibellesTypesDeStagePredefinis[] = {u"Domaine professionnel", u"Ouvrier",
                                                                     u"En entreprise"};

class TXiTypeDeStage : public TXiAvecNumerosConserves<TXiTypeDeStage_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // The built-in kind a label names (trimmed, case ignored); OCTDS_Utilisateur for any other.
    static TypeOrigineCreationTypeDeStage GetOrigineParLibelle(const QString& ALibelle);

    // By label; approached: accents, case and outer blanks ignored, only the
    // entry the label's ASCII form leads to being compared. 0 when none.
    uint32_t ChercherParLibelle(const QString& ALibelle, bool AApproche);
    void ListerParLibelle(TCardinalDynArray& ANumeros) { ANumeros = FIndexLibelle->Numeros(); }

    // The kind of a new session, 0 until the built-in kinds are registered.
    uint32_t NumeroTypeParDefaut() const { return NumeroConserve(0); }
    void SetNumeroTypeParDefaut(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

protected:
    // Each built-in kind once at most; the user's kinds stay out.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeTypeDeStage& AArticle) override {
        return AArticle.OrigineCreation == OCTDS_Utilisateur ? modeNonIndexe : modeUnique;
    }
};

} // namespace vsm
