#pragma once
// The dated follow-up of the internships: each event with its object, place,
// comment, the letter or text-message model sent and the person concerned.

#include "model/tables/decl/Metiers.h"
#include "platform/rtl/Couleurs.h"

namespace vsm {

class TXiSuiviStage : public TXiSuiviStage_Base {
public:
    using TXiSuiviStage_Base::TXiSuiviStage_Base;

    // The internship's events by date, then by number.
    void GetNumerosParNumeroStage(uint32_t ANumeroStage, TCardinalDynArray& ANumeros);
    // The events whose field equals ANumero, by number.
    void GetNumerosParNumeroLettreType(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroLieuDossier(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroObjetDossier(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroSMSType(uint32_t ANumero, TCardinalDynArray& ANumeros);
    // The colour of the event's object; white when the event does not exist.
    TColor GetCouleur(uint32_t ANumero) const;
    // True when the event does not exist.
    bool GetPublicationWeb(uint32_t ANumero) const;

protected:
    // Published on the web space.
    void InitialiserArticleVide(TypeSuiviStage& AArticle) override;
};

} // namespace vsm
