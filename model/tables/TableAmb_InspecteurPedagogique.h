#pragma once
// The pedagogical inspectors who inspect teachers: their name, civility,
// logins and contact details, and their membership of the current extraction.

#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/decl/ReferencesProfesseur.h"

#include <span>

namespace vsm {

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base {
public:
    using TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base;

    // The inspector of that name and first name (case ignored); 0 when none.
    uint32_t GetNumeroParNomEtPrenom(const QString& ANom, const QString& APrenom);
    // Exact, or ignoring accents, case and surrounding blanks on both texts when ATolerant; 0 when not found.
    uint32_t ChercherParNomPrenom(const QString& ANom, const QString& APrenom, bool ATolerant);
    // The inspectors that use a login, a civility; in index order.
    void GetNumerosParNumeroAuthentifiant(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroAuthentifiantCAS(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroAuthentifiantENT(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroCivilite(uint32_t ANumero, TCardinalDynArray& ANumeros);

    // The inspector's contact details, or those of a new address when it has
    // none. EExceptionArticleInexistant for a missing inspector, as for every
    // reader below.
    void LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
    uint32_t GetNumeroVille(uint32_t ANumero) const;
    bool GetSMSAutorise(uint32_t ANumero) const;
    bool GetEmailAutorise(uint32_t ANumero) const;
    bool GetCourrierPapierAutorise(uint32_t ANumero) const;
    TypeTelephonePortable GetTelephonePortable(uint32_t ANumero) const;
    QString GetNumeroPortable(uint32_t ANumero) const;
    QString GetIndicatifPortable(uint32_t ANumero) const;
    QString GetEmail(uint32_t ANumero) const;
    // The address, without its surrounding blanks, is not empty.
    bool AEmail(uint32_t ANumero) const;

    // The extracted inspectors, in name order.
    void GetNumerosExtraits(TCardinalDynArray& ANumeros);
    uint32_t NombreExtraits();
    // Every inspector enters the extraction.
    void ExtraireTous();
    // With AExtraire, the extraction becomes exactly the listed inspectors;
    // otherwise the listed inspectors leave it. Written directly to the store.
    void Extraire(std::span<const uint32_t> ANumeros, bool AExtraire);

    // The inspectors whose contact details lie in that town, in article order.
    void GetNumerosParVille(uint32_t ANumeroVille, TCardinalDynArray& ANumeros) const;
    uint32_t NombreParVille(uint32_t ANumeroVille) const;
    // One listed inspector has contact details with an address, allowed or not.
    bool AuMoinsUnEmail(std::span<const uint32_t> ANumeros) const;

    // A new inspector enters the extraction.
    void InitialiserArticleVide(TypeInspecteurPedagogique& AArticle) override;

private:
    // The inspector's record; EExceptionArticleInexistant when missing.
    const TypeInspecteurPedagogique& Inspecteur(uint32_t ANumero) const;
    void NumerosParIndex(TIndexComparaison<TypeInspecteurPedagogique>* AIndex,
                         uint32_t TypeInspecteurPedagogique::*AChamp, uint32_t ANumero, TCardinalDynArray& ANumeros);
};

} // namespace vsm
