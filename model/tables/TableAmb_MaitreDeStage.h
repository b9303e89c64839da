#pragma once
// The people of the host companies: internship tutors, company managers and
// other contacts. A person's address lives in a coordinates record.

#include "model/tables/Type_LoginChiffre.h"
#include "model/tables/decl/Coordonnees.h"
#include "model/tables/decl/MaitresDeStage.h"

namespace vsm {

class TXiMaitreDeStage : public TXiMaitreDeStage_Base {
public:
    using TXiMaitreDeStage_Base::TXiMaitreDeStage_Base;

    // The person of the company with these names (case ignored); 0 when none.
    uint32_t ChercherMaitreDeStage(uint32_t ANumeroEntreprise, const QString& ANom, const QString& APrenoms);
    // Exact: ChercherMaitreDeStage with both names trimmed. Approached: the
    // first of the company's people, by name, whose trimmed names equal the
    // trimmed ASCII forms of the given ones, case and accents ignored.
    uint32_t ChercherMaitreDeStageParNom(uint32_t ANumeroEntreprise, const QString& ANom, const QString& APrenoms,
                                         bool AApproche);

    // The company's people, by name then first names.
    TCardinalDynArray GetNumerosDEntreprise(uint32_t ANumeroEntreprise);
    // The people whose field equals ANumero, in number order.
    TCardinalDynArray GetNumerosDAuthentifiant(uint32_t ANumero);
    TCardinalDynArray GetNumerosDAuthentifiantCAS(uint32_t ANumero);
    TCardinalDynArray GetNumerosDAuthentifiantENT(uint32_t ANumero);
    TCardinalDynArray GetNumerosDeCivilite(uint32_t ANumero);

    // In number order, the tutors; only the extracted ones with AExtraitsSeulement.
    TCardinalDynArray GetNumerosMaitresDeStage(bool AExtraitsSeulement);
    // The same among the company's people, by name.
    TCardinalDynArray GetNumerosMaitresDeStageDEntreprise(uint32_t ANumeroEntreprise, bool AExtraitsSeulement);
    // In number order, the people of the current extraction.
    TCardinalDynArray GetNumerosExtraits();
    uint32_t GetNombreExtraits();
    // Written without reference check.
    void FixerEstExtraitPourTous(bool AEstExtrait);
    // The first of the company's people, by name, who manages it.
    bool ChercherResponsableEntreprise(uint32_t ANumeroEntreprise, TypeMaitreDeStage& AArticle);

    // The person's coordinates; the coordinates table's new record when the
    // person or its coordinates are absent.
    void LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
    bool GetEmailAutorise(uint32_t ANumero) const;
    bool AUnEmail(uint32_t ANumero) const;

    // The first person, in number order, whose own login is ALogin; 0 when none.
    uint32_t GetNumeroMaitreDeStageDeLogin(const TypeLoginChiffre& ALogin);

protected:
    // A new person receives report cards and letters and is extracted.
    void InitialiserArticleVide(TypeMaitreDeStage& AArticle) override;

private:
    template <class F>
    TCardinalDynArray Filtrer(const TCardinalDynArray& ANumeros, F AGarder) const;
};

} // namespace vsm
