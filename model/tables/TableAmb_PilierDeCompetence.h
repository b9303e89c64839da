#pragma once
// The pillars of the competence framework. The national pillars are known by
// their official codes, from which the table derives their image, letter,
// kind and validation thresholds; the pillars the school makes for its own
// competences (made by the user) are the personalised pillars.

#include "model/tables/Type_PilierDeCompetence.h"
#include "model/tables/decl/PiliersDeCompetence.h"

namespace vsm {

class TXiPilierDeCompetence : public TXiPilierDeCompetence_Base {
public:
    using TXiPilierDeCompetence_Base::TXiPilierDeCompetence_Base;

    // By code, case ignored; with AToleree also accents and blanks at either end. 0 when none.
    uint32_t GetNumeroParCode(const QString& ACode, bool AToleree);

    // The official pillars, found by their codes (tolerant); 0 when missing.
    uint32_t GetNumeroPilierLangFranc();
    uint32_t GetNumeroPilierLVE();
    uint32_t GetNumeroPilierMath();
    uint32_t GetNumeroPilierInfCom();
    uint32_t GetNumeroPilierHuman();
    uint32_t GetNumeroPilierCiviq();
    uint32_t GetNumeroPilierAutoIni();
    uint32_t GetNumeroPilierCSCT();
    // ANumero equals the number of that official pillar (so 0 answers True while it is missing).
    bool EstPilierLangFranc(uint32_t ANumero) { return ANumero == GetNumeroPilierLangFranc(); }
    bool EstPilierLVE(uint32_t ANumero) { return ANumero == GetNumeroPilierLVE(); }
    bool EstPilierMath(uint32_t ANumero) { return ANumero == GetNumeroPilierMath(); }
    bool EstPilierInfCom(uint32_t ANumero) { return ANumero == GetNumeroPilierInfCom(); }
    bool EstPilierHuman(uint32_t ANumero) { return ANumero == GetNumeroPilierHuman(); }
    bool EstPilierCiviq(uint32_t ANumero) { return ANumero == GetNumeroPilierCiviq(); }
    bool EstPilierAutoIni(uint32_t ANumero) { return ANumero == GetNumeroPilierAutoIni(); }
    bool EstPilierCSCT(uint32_t ANumero) { return ANumero == GetNumeroPilierCSCT(); }

    int32_t GetOrdre(uint32_t ANumero) const;
    // Made by the user; False for a missing pillar.
    bool EstPersonnalise(uint32_t ANumero) const;
    bool EstOfficiel(uint32_t ANumero) const { return !EstPersonnalise(ANumero); }
    // The code is none of the official ones (exact comparison); EExceptionArticleInexistant when missing.
    bool EstCodePersonnalise(uint32_t ANumero) const;
    void GetNomImage(uint32_t ANumero, QString& ANom);
    void GetLettre(uint32_t ANumero, QString& ALettre);
    TypePilierDeCompetenceEnGenre GetTypeEnGenre(uint32_t ANumero);
    // The share of items (in percent) from which a pillar, an element of it, counts as validated.
    int32_t GetPourcentageValidationPilier(uint32_t ANumero);
    int32_t GetPourcentageValidationElement(uint32_t ANumero);

    // Every pillar in ascending order.
    void GetNumerosParOrdre(TCardinalDynArray& ANumeros);
    // The official pillars in ascending order, the CSCT pillar only when AAvecCSCT.
    void GetNumerosOfficiels(bool AAvecCSCT, TCardinalDynArray& ANumeros);
    void GetNumerosPersonnalises(TCardinalDynArray& ANumeros);
    // The seven pillars of the common base that exist, in their fixed order.
    void GetNumerosSocleCommun(TCardinalDynArray& ANumeros);
    // The computer-skills pillar alone, when it exists.
    void GetNumerosB2I(TCardinalDynArray& ANumeros);
    static void GetNomImageCompetence(QString& ANom);
    // "Pilier" and the next ident: the code of a new pillar that comes without one.
    void GetCodeParDefaut(QString& ACode) const;
    // The origin an official code stands for (exact comparison); OCPIL_Utilisateur for any other text.
    static TypeOrigineCreationPilier OrigineCreationDeCode(const QString& ACode);

    bool EstModifiable(uint32_t) override { return true; }
    bool EstSupprimable(uint32_t) override { return true; }

private:
    // The entry of the official-codes table the pillar matches by its code; -1 when none.
    int32_t IndiceOfficiel(uint32_t ANumero);
};

} // namespace vsm
