#pragma once
// The media of communication with families: for each of six built-in kinds
// one outgoing and one incoming medium, locked against change and removal,
// and those the users add. The built-in ones are unique by (kind, direction).

#include "model/tables/decl/Communications.h"

namespace vsm {

class TXiMedia : public TXiMedia_Base {
public:
    using TXiMedia_Base::TXiMedia_Base;

    void InitialiserArticleVide(TypeMedia& AArticle) override;

    // True only for an existing medium made by the user.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // The built-in medium of that kind and direction; 0 for OCM_Utilisateur
    // (or any value outside the built-in kinds) and when the base has none.
    uint32_t GetNumeroPredefini(TypeOrigineCreationMedia AOrigine, bool AEnvoi);
    // The built-in outgoing letter / SMS medium.
    uint32_t GetNumeroLettreEnvoyee();
    uint32_t GetNumeroSMSEnvoye();

    static bool EstTelephone(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_Telephone; }
    static bool EstLettre(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_Lettre; }
    static bool EstFax(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_Fax; }
    static bool EstMail(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_Mail; }
    static bool EstEntretien(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_Entretien; }
    static bool EstSMS(const TypeMedia& AMedia) { return AMedia.OrigineCreation == OCM_Pre_SMS; }

    // The picture that shows a built-in medium in lists ("NatureTelephone",
    // "NatureTelephoneReception", ...); empty for the user's media and a missing one.
    QString GetNomImage(uint32_t ANumero) const;

    // The built-in kind a label names (case ignored, not trimmed); OCM_Utilisateur otherwise.
    static TypeOrigineCreationMedia OrigineDeLibelle(const QString& ALibelle);

    // Rewrites the medium's position in lists directly, without the tests a
    // service makes (a built-in medium too); False when the medium does not
    // exist or the store refuses.
    bool ChangerOrdre(uint32_t ANumero, uint32_t AOrdre);

protected:
    // The built-in media are unique by kind and direction; the user's stay out of the index.
    TypeModeIndexation DeclIndexOrigineCreationEnvoi(const TypeMedia& AArticle) override;
};

} // namespace vsm
