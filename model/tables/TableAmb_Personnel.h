#pragma once
// The non-teaching staff members. The table keeps no built-in member: the
// example members a new base comes with are ordinary members afterwards, held
// once each by the origin index. Everything a member carries beside its
// record (function, contact details, login, rights profile, RudaVur account)
// is read here from the tables it points to; a number that names no member
// raises for the reads built on the contact details and the login.

#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_AutorisationPersonnel.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_FonctionPersonnel.h"
#include "model/tables/TableCP_RudaVur.h"

#include <span>

namespace vsm {

class TXiPersonnel : public TXiPersonnel_Base {
public:
    using TXiPersonnel_Base::TXiPersonnel_Base;

    // --- Lookups
    // Name and first name equal under the unique index; 0 when none.
    uint32_t GetNumeroParNomEtPrenom(const QString& ANom, const QString& APrenom);
    // The arguments are taken as typed (blanks kept); with ASansAccents, case
    // and accents are ignored. 0 when not found.
    uint32_t ChercherParNomPrenom(const QString& ANom, const QString& APrenom, bool ASansAccents);
    // The example member of that origin; 0 for OCPe_Utilisateur or when missing.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationPersonnel AOrigine);

    // --- The members that point to an article, in index order
    void GetNumerosParNumeroAuthentifiant(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroAuthentifiantCAS(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroAuthentifiantENT(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroAutorisation(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroCivilite(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroCoordonnees(uint32_t ANumero, TCardinalDynArray& ANumeros);
    // The members of a function (0: without one), in name order.
    void GetNumerosParNumeroFonction(uint32_t ANumeroFonction, TCardinalDynArray& ANumeros);

    // --- Functions and recipients (False for a missing member)
    // The member's function lets it receive the parents' information.
    bool PeutRecevoirInfosParent(uint32_t ANumero) const;
    // The member asked for the parents' information and its function allows it.
    bool EstDestinataireInfosParent(uint32_t ANumero) const;

    // --- RudaVur account: its state (ELE_DemandeCreation, 0, when missing), its
    // address and its password as stored (scrambled; empty when missing).
    TypeEtatRudaVur GetEtatRudaVur(uint32_t ANumero) const;
    void GetEmailRudaVur(uint32_t ANumero, QString& AEmail) const;
    void GetMotDePasseRudaVur(uint32_t ANumero, TypeMotDePasseChiffre& AMotDePasse) const;

    // --- Contact details: those of a new address when the member has none.
    // EExceptionArticleInexistant when ANumero names no member, here and in
    // every read built on it below.
    void LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
    uint32_t GetNumeroVille(uint32_t ANumero) const;
    bool GetSMSAutorise(uint32_t ANumero) const;
    bool GetEmailAutorise(uint32_t ANumero) const;
    bool GetCourrierPapierAutorise(uint32_t ANumero) const;
    QString GetTelephoneFixe(uint32_t ANumero) const;
    TypeTelephonePortable GetTelephonePortable(uint32_t ANumero) const;
    QString GetNumeroPortable(uint32_t ANumero) const;
    QString GetIndicatifPortable(uint32_t ANumero) const;
    QString GetEmail(uint32_t ANumero) const;
    // A mobile number, an address, without their surrounding blanks, is not empty.
    bool APortable(uint32_t ANumero) const;
    bool AEmail(uint32_t ANumero) const;
    bool EstDestinataireEmailInfosGenerales(uint32_t ANumero) const;
    bool EstDestinataireEmailInfosParent(uint32_t ANumero) const;

    // The member's login; a new login's values when it is missing.
    // EExceptionArticleInexistant when ANumero names no member.
    void LireAuthentifiant(uint32_t ANumero, TypeAuthentifiant& AAuthentifiant) const;
    // The member's rights profile; all zero when the member or the profile is missing.
    void LireAutorisation(uint32_t ANumero, TypeAutorisationPersonnel& AAutorisation) const;
    // Absence rights of the member's profile in the product's own connection mode.
    bool AutoriseConsulterDispense(uint32_t ANumero) const;
    bool AutoriseModifierMotifsAbsence(uint32_t ANumero) const;
    bool AutoriseSaisieDispense(uint32_t ANumero) const;
    bool AutoriseSaisieSuivi(uint32_t ANumero) const;

    // --- Extraction
    // The extracted members in name order.
    void GetNumerosExtraits(TCardinalDynArray& ANumeros);
    uint32_t NombreExtraits();
    // Writes the member even when the value does not change; nothing for a missing member.
    void SetEstExtrait(uint32_t ANumero, bool AValeur);
    void ExtraireTous();
    // With AExtraire, the extraction becomes exactly the listed members;
    // otherwise the listed ones leave it.
    void Extraire(std::span<const uint32_t> ANumeros, bool AExtraire);
    // The extracted member at or after a typed name (taken as typed), else the
    // extracted member whose name sorts last; 0 when none is extracted.
    uint32_t ChercherExtraitProche(const QString& ANom);

    // --- Sanctions and lists
    // The members who may decide sanctions, by function then name.
    void GetNumerosAutorisesSanction(TCardinalDynArray& ANumeros);
    uint32_t NombreAutorisesSanction();
    void GetNumerosTriesParNom(TCardinalDynArray& ANumeros);
    // APosition: a position (from 1) in the function index; the rank (from 1)
    // of that entry among the members of its function; 0 when no entry is there.
    uint32_t GetRangDansFonction(uint32_t APosition);
    // The ARang-th member (from 1) of a function in name order; 0 outside 1..count.
    uint32_t GetNumeroParFonctionEtRang(int32_t ARang, uint32_t ANumeroFonction);
    // The members whose function is of that kind (for FP_Aucune, with the
    // members without a function too), in name order.
    void GetNumerosParGenreFonction(TypeGenreFonctionPersonnel AGenre, TCardinalDynArray& ANumeros);
    // In article order.
    void GetNumerosParVille(uint32_t ANumeroVille, TCardinalDynArray& ANumeros) const;
    uint32_t NombreParVille(uint32_t ANumeroVille) const;
    // At least one listed member has contact details that accept e-mail with an address.
    bool AuMoinsUnDestinataireEmail(std::span<const uint32_t> ANumeros) const;

    // Cleared, then the default staff profile and general information received.
    void InitialiserArticleVide(TypePersonnel& AArticle) override;

protected:
    // Each example origin is held once; the user's members stay out.
    TypeModeIndexation DeclIndexOrigineCreation(const TypePersonnel& AArticle) override;
    // A photo file belongs to one member at most; members without one stay out.
    TypeModeIndexation DeclIndexNumeroFichierExternePhoto(const TypePersonnel& AArticle) override {
        return AArticle.NumeroFichierExternePhoto != 0 ? modeUnique : modeNonIndexe;
    }

private:
    // The member's record; EExceptionArticleInexistant when missing.
    const TypePersonnel& Membre(uint32_t ANumero) const;
    void NumerosParIndex(TIndexComparaison<TypePersonnel>* AIndex, uint32_t TypePersonnel::*AChamp, uint32_t ANumero,
                         TCardinalDynArray& ANumeros);
    TypeAutorisationAbsencePersonnel AutorisationAbsence(uint32_t ANumero) const;
};

} // namespace vsm
