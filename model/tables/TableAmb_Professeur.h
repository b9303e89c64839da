#pragma once
// The teachers of a school base. Two of them are built in: a default teacher
// without a name and the teacher "- Non encore désigné -"; the table keeps
// their numbers so that counts, lists, the extraction and changes leave them
// out. Everything else a teacher carries beside its record (contact details,
// rights profile, RudaVur account) is read here from the tables it points to.

#include "core/containers/EnsembleCardinal.h"
#include "core/journal/ChainesRessources.h"
#include "model/tables/NumerosConserves.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableCP_RudaVur.h"
#include "model/tables/decl/Professeurs.h"

#include <span>

namespace vsm {

inline constexpr TChaineRessource TableAmb_Professeur_RS_NomProfNonDesigne{"TableAmb_Professeur_RS_NomProfNonDesigne",
                                                                           u"- Non encore désigné -"};

// The failed connection attempts of a teacher's account: one counter per index 0 to 10.
using TypeIndiceTentativeConnexion = uint8_t;
inline constexpr TypeIndiceTentativeConnexion cIndiceTentativeConnexionMax = 10;
using TypeTableauTentativeConnexionCompte = decltype(TypeProfesseur::TentativeConnexionCompteAvecEchec);
static_assert(sizeof(TypeTableauTentativeConnexionCompte) == 11 * sizeof(uint16_t));

class TXiProfesseur : public TXiAvecNumerosConserves<TXiProfesseur_Base, 2> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // --- The two built-in teachers (0 until they exist, and after Vider)
    uint32_t NumeroProfesseurParDefaut() const { return NumeroConserve(0); }
    void SetNumeroProfesseurParDefaut(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }
    uint32_t NumeroProfesseurNonDesigne() const { return NumeroConserve(1); }
    void SetNumeroProfesseurNonDesigne(uint32_t ANumero) { SetNumeroConserve(1, ANumero); }
    // Neither built-in teacher (and not 0).
    bool EstProfesseurReel(uint32_t ANumero) const { return ANumero != 0 && !EstNumeroConserve(ANumero); }
    // How many of the two built-in teachers are known (0, 1 or 2).
    uint32_t NombreArticlesInitiaux() const;
    uint32_t NombreProfesseursReels() const { return NombreArticles() - NombreArticlesInitiaux(); }
    void GetNumerosReels(TypeEnsembleCardinal& ANumeros);
    // The same teachers in name order.
    void GetNumerosReelsTriesParNom(TCardinalDynArray& ANumeros);

    // The built-in teachers stay; any other number, even one naming no teacher, may change or go.
    bool EstModifiable(uint32_t ANumero) override { return !EstNumeroConserve(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstNumeroConserve(ANumero); }

    // --- Lookups by name
    // Name and first name equal under the unique index (case ignored); 0 when none.
    uint32_t GetNumeroParNomEtPrenom(const QString& ANom, const QString& APrenom);
    // Blanks around both texts ignored; with ASansAccents, case and accents too. 0 when not found.
    uint32_t ChercherParNomPrenom(const QString& ANom, const QString& APrenom, bool ASansAccents);
    // ChercherParNomPrenom ignoring accents, else the teacher of that ident; 0 when neither.
    uint32_t ChercherParNomPrenomOuIdent(const QString& ANom, const QString& APrenom, uint32_t AIdent);

    // --- The teachers that point to an article, in index order
    void GetNumerosParNumeroAuthentifiant(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroAuthentifiantCAS(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroAuthentifiantENT(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroAuthentifiantIManuel(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroAuthentifiantVesmarin(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroAutorisation(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroCivilite(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroCoordonnees(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroDiscipline(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroDisciplineRecrut(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroFonctionProf(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroGrade(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroInspecteur(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroMatierePref(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroModaliteAffectation(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroModaliteService(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroNatureSupport(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroSallePreferentielle(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroStatut(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroVilleNaissance(uint32_t ANumero, TCardinalDynArray& ANumeros);

    // --- Extraction (the built-in teachers never enter or leave it)
    void GetNumerosExtraits(TypeEnsembleCardinal& ANumeros);
    uint32_t NombreExtraits();
    // True when the article was written.
    bool SetEstExtrait(uint32_t ANumero, bool AValeur);
    // Every real teacher gets AValeur; true when at least one article was written.
    bool ExtraireTous(bool AValeur);
    // With AExtraire, the extraction becomes exactly the listed teachers;
    // otherwise they leave it. True when at least one article was written.
    bool Extraire(std::span<const uint32_t> ANumeros, bool AExtraire);
    // The extracted teacher at or after a typed name, else the last extracted
    // one; 0 when the extraction is empty.
    uint32_t ChercherExtraitProche(const QString& ANom);

    // --- Single fields (the value of a missing teacher when there is none)
    bool EstMultiple(uint32_t ANumero) const;
    // A missing teacher gets the predefined profile 1.
    uint32_t GetNumeroAutorisation(uint32_t ANumero) const;

    // --- Contact details: those of a new address when the teacher or its details are missing
    void LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
    void LireCoordonneesDeArticle(const TypeProfesseur& AProfesseur, TypeCoordonnees& ACoordonnees) const;
    // 0 when the teacher or its details are missing.
    uint32_t GetNumeroVille(uint32_t ANumero) const;
    uint32_t GetNumeroPays(uint32_t ANumero) const;
    bool GetSMSAutorise(uint32_t ANumero) const;
    bool GetEmailAutorise(uint32_t ANumero) const;
    bool GetCourrierPapierAutorise(uint32_t ANumero) const;
    QString GetEmail(uint32_t ANumero) const;
    TypeTelephonePortable GetTelephonePortable(uint32_t ANumero) const;
    // A mobile number, an address, without their surrounding blanks, is not empty.
    bool APortable(uint32_t ANumero) const;
    bool AEmail(uint32_t ANumero) const;
    bool EstDestinataireEmailInfosGenerales(uint32_t ANumero) const;
    bool EstDestinataireEmailInfosParent(uint32_t ANumero) const;

    // The teacher's rights profile; all zero when the teacher or the profile is missing.
    void LireAutorisation(uint32_t ANumero, TypeAutorisationProfesseur& AAutorisation) const;
    // The teacher's RudaVur account: its state (ELE_DemandeCreation, 0, when
    // missing), its address and its password as stored (scrambled; empty when missing).
    TypeEtatRudaVur GetEtatRudaVur(uint32_t ANumero) const;
    void GetEmailRudaVur(uint32_t ANumero, QString& AEmail) const;
    void GetMotDePasseRudaVur(uint32_t ANumero, TypeMotDePasseChiffre& AMotDePasse) const;

    // --- Lists
    void GetNumerosParVille(uint32_t ANumeroVille, TypeEnsembleCardinal& ANumeros) const;
    uint32_t NombreParVille(uint32_t ANumeroVille) const;
    void GetNumerosParPays(uint32_t ANumeroPays, TypeEnsembleCardinal& ANumeros) const;
    // The built-in teachers included.
    void GetNumerosSansPhoto(TypeEnsembleCardinal& ANumeros) const;
    // The greatest grades-file generation among the listed teachers; 0 when none exists.
    uint32_t GetNumeroGenerationMax(std::span<const uint32_t> ANumeros) const;
    // The listed teachers with an address, in list order, each once.
    void FiltrerAvecEmail(std::span<const uint32_t> ANumeros, TCardinalDynArray& ANumeros2) const;
    uint32_t NombreAvecEmail(std::span<const uint32_t> ANumeros) const;
    // The listed teachers with an address that accept e-mail, in list order, repeats kept.
    void FiltrerEmailAutorise(std::span<const uint32_t> ANumeros, TCardinalDynArray& ANumeros2) const;
    uint32_t NombreEmailAutorise(std::span<const uint32_t> ANumeros) const;

    // One occurrence, the default quota of the settings, a one-hour maximum of
    // services, the definitive status, the default subject, profile 1, a
    // principal post, general information received.
    void InitialiserArticleVide(TypeProfesseur& AArticle) override;

protected:
    // A photo file belongs to one teacher at most; teachers without one stay out.
    TypeModeIndexation DeclIndexNumeroFichierExternePhoto(const TypeProfesseur& AArticle) override {
        return AArticle.NumeroFichierExternePhoto != 0 ? modeUnique : modeNonIndexe;
    }

private:
    void NumerosParIndex(TIndexComparaison<TypeProfesseur>* AIndex, uint32_t TypeProfesseur::*AChamp, uint32_t ANumero,
                         TCardinalDynArray& ANumeros);
};

} // namespace vsm
