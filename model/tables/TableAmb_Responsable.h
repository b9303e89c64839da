#pragma once
// The students' guardians. A guardian's address, phones and e-mail live in a
// coordinates record; the lookups below read it, and answer the coordinates
// table's defaults for a guardian without one (or no guardian at all).

#include "core/crypto/Type_MotDePasseChiffre.h"
#include "model/tables/decl/Coordonnees.h"
#include "model/tables/decl/Responsables.h"
#include "model/tables/decl/Utilisateurs.h"

#include <span>

namespace vsm {

// The IdPrv of a guardian that no imported timetable file names.
inline constexpr uint32_t IdPrvResponsableAucun = 0xFFFFFFFF;

class TXiResponsable : public TXiResponsable_Base {
public:
    using TXiResponsable_Base::TXiResponsable_Base;

    // 0 for IdPrvResponsableAucun or when nobody holds it.
    uint32_t GetNumeroParIdPrv(uint32_t AIdPrv);
    // The guardians whose field equals ANumero, in number order.
    TCardinalDynArray GetNumerosParAuthentifiant(uint32_t ANumero);
    TCardinalDynArray GetNumerosParAuthentifiantCAS(uint32_t ANumero);
    TCardinalDynArray GetNumerosParAuthentifiantENT(uint32_t ANumero);
    TCardinalDynArray GetNumerosParCivilite(uint32_t ANumero);
    TCardinalDynArray GetNumerosParCoordonnees(uint32_t ANumero);
    TCardinalDynArray GetNumerosParProfession(uint32_t ANumero);
    TCardinalDynArray GetNumerosParSituation(uint32_t ANumero);

    // Every guardian by name.
    void ListerParNom(TypeListeCardinal& AListe);
    // By name, the guardians with (without) an e-mail address once trimmed.
    TCardinalDynArray ListerAvecEmail();
    TCardinalDynArray ListerSansEmail();
    // Ascending, the guardians whose address is in that town.
    TCardinalDynArray ListerParVille(uint32_t ANumeroVille) const;
    uint32_t NombreDelegues() const;

    // The guardians of that name and first names. Approached: case and
    // accents ignored, reading on from where the name would be filed and
    // stopping at the first guardian of another name.
    TCardinalDynArray GetNumerosParNomPrenoms(const QString& ANom, const QString& APrenoms, bool AApprochee);
    // A guardian of that name, civility and first address line; 0 when none.
    // Exact: the name as the name index compares it, the address line case
    // ignored. Approached: name, first names and address line compared
    // trimmed, case and accents ignored.
    uint32_t ChercherParIdentite(const QString& ANom, const QString& APrenoms, const QString& AAdresse1,
                                 uint32_t ANumeroCivilite, bool AApprochee);

    // EExceptionArticleInexistant when ANumero names no guardian.
    bool GetDestinataireInfosGenerales(uint32_t ANumero) const;
    // Sets the extraction flag of the given guardians (others skipped), of all of them.
    void ModifierExtraction(std::span<const uint32_t> ANumeros, bool AValeur);
    void ModifierExtractionDeTous(bool AValeur);

    // The guardian's coordinates; the coordinates table's new record when
    // the guardian or its coordinates are absent.
    void LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
    QString GetAdresse1(uint32_t ANumero) const { return Coordonnees(ANumero).Adresse1; }
    QString GetAdresse2(uint32_t ANumero) const { return Coordonnees(ANumero).Adresse2; }
    QString GetAdresse3(uint32_t ANumero) const { return Coordonnees(ANumero).Adresse3; }
    QString GetAdresse4(uint32_t ANumero) const { return Coordonnees(ANumero).Adresse4; }
    QString GetCodePostal(uint32_t ANumero) const { return Coordonnees(ANumero).CodePostal; }
    QString GetTelephoneFixe(uint32_t ANumero) const { return Coordonnees(ANumero).TelephoneFixe; }
    QString GetAutreTelephone(uint32_t ANumero) const { return Coordonnees(ANumero).AutreTelephone; }
    QString GetEmail(uint32_t ANumero) const { return Coordonnees(ANumero).Email; }
    QString GetNumeroTelephonePortable(uint32_t ANumero) const { return Coordonnees(ANumero).TelephonePortable.Numero; }
    QString GetIndicatifTelephonePortable(uint32_t ANumero) const {
        return Coordonnees(ANumero).TelephonePortable.Indicatif;
    }
    bool GetSMSAutorise(uint32_t ANumero) const { return Coordonnees(ANumero).SMSAutorise; }
    bool GetEmailAutorise(uint32_t ANumero) const { return Coordonnees(ANumero).EmailAutorise; }
    bool GetCourrierPapierAutorise(uint32_t ANumero) const { return Coordonnees(ANumero).CourrierPapierAutorise; }
    bool GetAdressePrivee(uint32_t ANumero) const { return Coordonnees(ANumero).AdressePrivee; }
    uint32_t GetNumeroPays(uint32_t ANumero) const { return Coordonnees(ANumero).NumeroPays; }
    bool AUnTelephonePortable(uint32_t ANumero) const;
    bool AUnEmail(uint32_t ANumero) const;
    // 0 when the guardian or its coordinates are absent.
    uint32_t GetNumeroVille(uint32_t ANumero) const;
    QString GetLibelleVille(uint32_t ANumero) const;
    QString GetLibellePays(uint32_t ANumero) const;
    // Whether the second guardian's address says something the first's does
    // not: only the filled parts of the second (first two lines, postcode,
    // town) are compared.
    bool AdresseDifferente(uint32_t ANumero1, uint32_t ANumero2) const;

    // The guardian's RudaVur account: its address (empty when absent), its
    // state (ELE_DemandeCreation when absent), its stored password (an empty
    // password when the account is absent, a zeroed value when the guardian is).
    QString GetEmailRudaVur(uint32_t ANumero) const;
    TypeEtatRudaVur GetEtatRudaVur(uint32_t ANumero) const;
    void GetMotDePasseRudaVur(uint32_t ANumero, TypeMotDePasseChiffre& AMotDePasse) const;

    // The texts differ once trimmed, case and accents ignored.
    static bool TexteDifferent(const QString& ATexte1, const QString& ATexte2);

    // Extracted, receiving the general mailings, named by no timetable file.
    void InitialiserArticleVide(TypeResponsable& AArticle) override;

protected:
    // Guardians named by no timetable file share IdPrvResponsableAucun; any other IdPrv is held once.
    TypeModeIndexation DeclIndexIdPrv(const TypeResponsable& AArticle) override {
        return AArticle.IdPrv == IdPrvResponsableAucun ? modeNonUnique : modeUnique;
    }

private:
    TypeCoordonnees Coordonnees(uint32_t ANumero) const {
        TypeCoordonnees c;
        LireCoordonnees(ANumero, c);
        return c;
    }
    TCardinalDynArray NumerosParChamp(TIndexComparaison<TypeResponsable>* AIndex, uint32_t TypeResponsable::*AChamp,
                                      uint32_t ANumero);
    TCardinalDynArray ListerSelonEmail(bool AAvecEmail);
};

} // namespace vsm
