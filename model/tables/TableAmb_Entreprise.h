#pragma once
// The companies where internships take place. A name may be shared by several
// companies; the extraction flag marks those of the user's working selection.

#include "model/tables/decl/Coordonnees.h"
#include "model/tables/decl/Entreprises.h"

namespace vsm {

class TXiEntreprise : public TXiEntreprise_Base {
public:
    using TXiEntreprise_Base::TXiEntreprise_Base;

    // The company's coordinates; the coordinates table's new record when the
    // company or its coordinates are absent.
    void LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
    // The town of the company's address; empty when anything is missing.
    QString GetLibelleVille(uint32_t ANumero) const;

    // The companies whose field equals ANumero, in number order.
    TCardinalDynArray GetNumerosParCompagnieAssurance(uint32_t ANumero);
    TCardinalDynArray GetNumerosParDomaineProfessionnel(uint32_t ANumero);
    TCardinalDynArray GetNumerosParSiegeSocial(uint32_t ANumero);

    // By name; only the extracted ones with AExtraitesSeulement.
    void ListerParRaisonSociale(bool AExtraitesSeulement, TCardinalDynArray& ANumeros);
    // By name, the companies of that professional field.
    void ListerDeDomaineProfessionnel(uint32_t ANumeroDomaine, TCardinalDynArray& ANumeros);

    // A company of that name: exact, the smallest number among those the name
    // index holds equal; approached, the entry the ASCII form of the name
    // leads to, accepted when equal trimmed, case and accents ignored. 0 when none.
    uint32_t ChercherParRaisonSociale(const QString& ARaisonSociale, bool AApproche);
    // Every company of that name: exact, the equal run of the name index;
    // approached, the entries from the ASCII form of the name on while they
    // are equal trimmed, case and accents ignored.
    void GetNumerosParRaisonSociale(const QString& ARaisonSociale, bool AApproche, TCardinalDynArray& ANumeros);

    uint32_t NombreExtraites();
    // Extracts every company; written without reference check.
    void ExtraireToutes();
    // Sets the extraction flag of one company (nothing for an absent one);
    // written without reference check.
    void ModifierExtraction(uint32_t ANumero, bool AValeur);

protected:
    // A new company is extracted.
    void InitialiserArticleVide(TypeEntreprise& AArticle) override;
};

} // namespace vsm
