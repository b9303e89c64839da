#pragma once
// The students of the school base. Two students may not share name, first
// name (case ignored) and birth date; a national number, a CAS authenticator
// and a photo, when given, belong to one student only. Every lookup answers
// 0, an empty value or False for a number that designates no student.

#include "model/tables/decl/Eleves.h"

#include "model/tables/Type_LoginChiffre.h"
#include "model/tables/decl/Coordonnees.h"
#include "model/tables/decl/Utilisateurs.h"
#include "platform/rtl/DateTime.h"

#include <span>

namespace vsm {

class TXiEleve : public TXiEleve_Base {
public:
    using TXiEleve_Base::TXiEleve_Base;

    // The entry date given for a missing student: after every real date.
    static constexpr TDateTime cDateEntreeEleveAbsent = MaxDateTime;

    // --- Lookups by key
    // The student with exactly that name, first name (case ignored) and birth date; 0 when none.
    uint32_t GetNumeroParNomPrenomDateNaissance(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance);
    // With ASansCasseNiAccents, only the first index entry at or after the
    // ASCII form of the key is examined, its name and first name compared
    // ignoring case and accents and its birth date exactly; otherwise the
    // exact lookup. 0 when none.
    uint32_t ChercherParNomPrenomDateNaissance(const QString& ANom, const QString& APrenom, bool ASansCasseNiAccents,
                                               TDateTime ADateNaissance);
    // 0 for an empty number (many students have none).
    uint32_t GetNumeroParNumeroNational(const QString& ANumeroNational);
    // The students of that name and first name (ignoring case and accents), whatever their birth date.
    TCardinalDynArray GetNumerosParNomPrenom(const QString& ANom, const QString& APrenom);
    // The students of that name (ignoring case and accents) born exactly on ADateNaissance.
    TCardinalDynArray GetNumerosParNomEtDateNaissance(const QString& ANom, TDateTime ADateNaissance);

    // --- The students whose field equals the value (0: those without the link), in index order
    TCardinalDynArray GetNumerosParAuthentifiant(uint32_t ANumero);
    TCardinalDynArray GetNumerosParAuthentifiantCAS(uint32_t ANumero);
    TCardinalDynArray GetNumerosParAuthentifiantENT(uint32_t ANumero);
    TCardinalDynArray GetNumerosParAuthentifiantIManuel(uint32_t ANumero);
    TCardinalDynArray GetNumerosParCompagnieAssurance(uint32_t ANumero);
    TCardinalDynArray GetNumerosParCoordonnees(uint32_t ANumero);
    TCardinalDynArray GetNumerosParDossierMedical(uint32_t ANumero);
    TCardinalDynArray GetNumerosParEleveGEP(uint32_t ANumero);
    TCardinalDynArray GetNumerosParDernierEtablissement(uint32_t ANumero);
    TCardinalDynArray GetNumerosParEtablissementPrecedent(uint32_t ANumero);
    TCardinalDynArray GetNumerosParExamenScolaire(uint32_t ANumero);
    TCardinalDynArray GetNumerosParMEF(uint32_t ANumero);
    TCardinalDynArray GetNumerosParMEFPrecedent(uint32_t ANumero);
    TCardinalDynArray GetNumerosParMotifDeSortie(uint32_t ANumero);
    TCardinalDynArray GetNumerosParMutuelle(uint32_t ANumero);
    TCardinalDynArray GetNumerosParPaysNaissance(uint32_t ANumero);
    TCardinalDynArray GetNumerosParPaysNat(uint32_t ANumero);
    TCardinalDynArray GetNumerosParProvenance(uint32_t ANumero);
    TCardinalDynArray GetNumerosParRaisonNonCotisationMutuelle(uint32_t ANumero);
    TCardinalDynArray GetNumerosParRegimeEleve(uint32_t ANumero);
    TCardinalDynArray GetNumerosParRegimeSortie(uint32_t ANumero);
    TCardinalDynArray GetNumerosParStatutEleve(uint32_t ANumero);
    TCardinalDynArray GetNumerosParStatutElevePrecedent(uint32_t ANumero);
    TCardinalDynArray GetNumerosParVilleNaissance(uint32_t ANumero);
    // Whatever the school-base establishment.
    TCardinalDynArray GetNumerosParIdentSconet(uint32_t AIdentSconet);
    // The students of the current extraction.
    TCardinalDynArray GetNumerosExtraits();

    // --- Other lists (ascending numbers) and sets (sorted, no repeats)
    // The students whose class name in the ministry import is exactly (case
    // counts) the name of that imported class; empty when it does not exist.
    TCardinalDynArray GetNumerosParDivisionGEP(uint32_t ANumeroDivisionGEP);
    // 0 lists the students without an address or whose address has no town.
    TCardinalDynArray GetNumerosParVilleCoordonnees(uint32_t ANumeroVille);
    TCardinalDynArray GetNumerosDelegues();
    int32_t NombreDelegues();
    // 0 when some student has no previous establishment, then each establishment some student comes from.
    TCardinalDynArray GetNumerosDerniersEtablissements();
    TCardinalDynArray GetNumerosSansPhoto();
    // Gone before ADate (exit date above 0 and before ADate), and the others.
    TCardinalDynArray GetNumerosSortisAvant(TDateTime ADate);
    TCardinalDynArray GetNumerosPresentsA(TDateTime ADate);
    // ANumeros in order, split by EstSorti(N, ADate); absent numbers go to APresents.
    void RepartirSelonSortie(std::span<const uint32_t> ANumeros, TDateTime ADate, TCardinalDynArray& ASortis,
                             TCardinalDynArray& APresents);
    // With AMode 2, the students present today (extracted ones only when
    // AExtraitsSeulement) that no other student shares name and first name
    // with, in the order of names; empty for any other mode.
    TCardinalDynArray GetNumerosNomPrenomUniques(uint8_t AMode, bool AExtraitsSeulement);

    // --- One student
    uint32_t GetNumeroRegimeEleve(uint32_t ANumero) const;
    // cDateEntreeEleveAbsent for a missing student.
    TDateTime GetDateEntreeEtablissement(uint32_t ANumero) const;
    bool EstFille(uint32_t ANumero) const;
    // Eighteen years old or more today (calendar age); False without a birth date.
    bool EstMajeur(uint32_t ANumero) const;
    // Gone before ADate (0: today); a student is not gone on his exit day.
    // ADateSortie receives the exit date when gone, else 0.
    bool EstSorti(uint32_t ANumero, TDateTime ADate, TDateTime& ADateSortie) const;
    bool EstSorti(uint32_t ANumero, TDateTime ADate) const;
    bool EstPresent(uint32_t ANumero, TDateTime ADate) const { return !EstSorti(ANumero, ADate); }
    // Entry date <= ADate <= exit date (when there is one).
    bool EstPresentALaDate(uint32_t ANumero, TDateTime ADate) const;
    // ADate brought into the student's stay.
    TDateTime BornerDateSurPresence(uint32_t ANumero, TDateTime ADate) const;
    // The certificate was delivered.
    bool ASSR1Delivree(uint32_t ANumero) const;
    bool ASSR2Delivree(uint32_t ANumero) const;
    bool APERDelivree(uint32_t ANumero) const;
    bool APSDelivree(uint32_t ANumero) const;
    bool PSC1Delivree(uint32_t ANumero) const;
    bool PSC1NonDelivree(uint32_t ANumero) const;
    // The board regime includes the midday or the evening meal.
    bool AvecRepasSelonRegime(uint32_t ANumero) const;

    // The student's address, or the empty address of the contact table.
    void LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
    uint32_t GetNumeroVilleCoordonnees(uint32_t ANumero) const;
    bool GetSMSAutorise(uint32_t ANumero) const;
    bool GetEmailAutorise(uint32_t ANumero) const;
    bool GetCourrierPapierAutorise(uint32_t ANumero) const;
    QString GetEmail(uint32_t ANumero) const;
    // The address has an e-mail that is not blank.
    bool AUnEmail(uint32_t ANumero) const;

    // The student's RudaVur account: e-mail, enciphered password as stored, state.
    QString GetEmailRudaVur(uint32_t ANumero) const;
    void GetMotDePasseRudaVur(uint32_t ANumero, TypeMotDePasseChiffre& AMotDePasse) const;
    TypeEtatRudaVur GetEtatRudaVur(uint32_t ANumero) const;

    // --- Several students, the whole table
    // Absent numbers are skipped; True for an empty list.
    bool TousSansCotisationMutuelle(std::span<const uint32_t> ANumeros) const;
    // False for an empty list or a missing first student.
    bool OntMemeRaisonNonCotisationMutuelle(std::span<const uint32_t> ANumeros) const;
    bool AuMoinsUnSortiAvant(std::span<const uint32_t> ANumeros, TDateTime ADate) const;
    // False for a number that designates no establishment.
    bool ADesElevesDeDernierEtablissement(uint32_t ANumeroEtablissement);
    bool ADesElevesSansRegime();
    // The years of the latest and of the earliest birth dates; 1899 (the
    // year of date 0) for both when no student has a birth date.
    int32_t GetAnneeNaissanceLaPlusRecente() const;
    int32_t GetAnneeNaissanceLaPlusAncienne() const;

    // --- Changes of the extraction flag (direct writes, no reference check)
    // Every student gets EstExtrait = AValeur; all or nothing: False (and
    // nothing changed) when a write is refused.
    bool MarquerTousExtraits(bool AValeur);
    // The listed students that exist get EstExtrait = AValeur; all or nothing:
    // False (and nothing changed) when a write is refused.
    bool ModifierExtraits(std::span<const uint32_t> ANumeros, bool AValeur);

protected:
    // Unique among the students that have one, the others left out.
    TypeModeIndexation DeclarationIndexNumeroNational(const TypeEleve& AArticle) override;
    TypeModeIndexation DeclarationIndexAuthentifiantCAS(const TypeEleve& AArticle) override;
    TypeModeIndexation DeclarationIndexPhoto(const TypeEleve& AArticle) override;
    // The default exit regime, the principal establishment, no reserved identifier.
    void InitialiserArticleVide(TypeEleve& AArticle) override;

private:
    // Writes EstExtrait = AValeur on each student of ANumeros that exists and
    // differs, inside one transaction of the table; rolls back at the first refusal.
    bool EcrireExtraits(std::span<const uint32_t> ANumeros, bool AValeur);
    // The students whose name (and first name when AAvecPrenom) compare equal,
    // ignoring case and accents, walking index 1 from the ASCII key.
    template <class Filtre>
    TCardinalDynArray NumerosParNom(const QString& ANom, const QString& APrenom, bool AAvecPrenom, Filtre AFiltre);
    template <class Filtre>
    TCardinalDynArray NumerosSi(Filtre AFiltre) const;
};

} // namespace vsm
