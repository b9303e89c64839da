#pragma once
// The base-wide grading choices: the default grading-period kind of a class,
// the default scale of a grading service, the longest text of each kind of
// appreciation, what the averages screens show, the banding of results
// around the group, and the locks on validations.

#include "model/settings/ParametresBaseAmb.h"
#include "model/settings/Type_GenreNotation.h"

#include <array>
#include <cstdint>

namespace vsm {

// Where the results banding is computed.
enum TypeGenreZentil : uint8_t { SansZentil, SurUnNiveau, SurLEtablissement };
inline constexpr int cNbGenresZentil = 3;

// The kinds of appreciation, each with its own maximum length.
enum TypeGenreAppreciation : uint8_t {
    GA_Bulletin_Professeur,
    GA_Bulletin_Generale,
    GA_Bulletin_CPE,
    GA_Releve_Professeur,
    GA_Releve_Generale,
    GA_BilanAnnuel_Professeur,
    GA_BilanAnnuel_Generale
};
inline constexpr int cNbGenresAppreciation = 7;
using TypeTaillesMaxAppreciation = std::array<uint32_t, cNbGenresAppreciation>;

class TParametresNotation : public TParametresBaseAmb {
public:
    enum : uint32_t {
        cIndexGenreZentilParDefaut = 0,
        cIndexEcartZentilHaut = 1,
        cIndexEcartZentilBas = 2,
        cIndexAfficherMoyenneGenerale = 3,
        cIndexResultatAfficherRegroupement = 4,
        cIndexNotationParDefaut = 5,
        cIndexBaremeServiceNotation = 6,
        cIndexTailleMaxAppreciation = 7,
        cIndexAfficherMoyenneAnnuelleDesServices = 8,
        cIndexAfficherMoyenneGeneraleSuiviPluriannuel = 9,
        cIndexAfficherAbbreviationNiveauDAcquisition = 10,
        cIndexVerrouValidationsAnneesPrecedentes = 11,
        cIndexVerrouValidationsAnneesEnCours = 12,
        cIndexVerrouApresNbJours = 13,
    };

    // The defaults of a new base from the start.
    TParametresNotation();
    ~TParametresNotation() override;

    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    // --- Values
    TypeGenreZentil GenreZentilParDefaut() const { return FGenreZentilParDefaut; }
    uint32_t EcartZentilHaut() const { return FEcartZentilHaut; }
    uint32_t EcartZentilBas() const { return FEcartZentilBas; }
    bool AfficherMoyenneGenerale() const { return FAfficherMoyenneGenerale; }
    bool ResultatAfficherRegroupement() const { return FResultatAfficherRegroupement; }
    TypeGenreNotation NotationParDefaut() const { return FNotationParDefaut; }
    // A 16-bit grade code: whole part x 256 + hundredths (5120 is 20.00).
    uint32_t BaremeServiceNotation() const { return FBaremeServiceNotation; }
    const TypeTaillesMaxAppreciation& TailleMaxAppreciation() const { return FTailleMaxAppreciation; }
    // 0 for a kind out of range.
    uint32_t GetTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation) const;
    bool AfficherMoyenneAnnuelleDesServices() const { return FAfficherMoyenneAnnuelleDesServices; }
    bool AfficherMoyenneGeneraleSuiviPluriannuel() const { return FAfficherMoyenneGeneraleSuiviPluriannuel; }
    bool AfficherAbbreviationNiveauDAcquisition() const { return FAfficherAbbreviationNiveauDAcquisition; }
    bool VerrouValidationsAnneesPrecedentes() const { return FVerrouValidationsAnneesPrecedentes; }
    bool VerrouValidationsAnneesEnCours() const { return FVerrouValidationsAnneesEnCours; }
    int32_t VerrouApresNbJours() const { return FVerrouApresNbJours; }

    // --- Setters (one value each, but the appreciation lengths)
    void SetGenreZentilParDefaut(TypeGenreZentil AValeur);
    void SetEcartZentilHaut(uint32_t AValeur);
    void SetEcartZentilBas(uint32_t AValeur);
    void SetAfficherMoyenneGenerale(bool AValeur);
    void SetResultatAfficherRegroupement(bool AValeur);
    void SetNotationParDefaut(TypeGenreNotation AValeur);
    void SetBaremeServiceNotation(uint32_t AValeur);
    // The seven lengths at once; records "App0".."App6" for the kinds that changed.
    void SetTailleMaxAppreciation(const TypeTaillesMaxAppreciation& AValeurs);
    void SetAfficherMoyenneAnnuelleDesServices(bool AValeur);
    void SetAfficherMoyenneGeneraleSuiviPluriannuel(bool AValeur);
    void SetAfficherAbbreviationNiveauDAcquisition(bool AValeur);
    void SetVerrouValidationsAnneesPrecedentes(bool AValeur);
    void SetVerrouValidationsAnneesEnCours(bool AValeur);
    void SetVerrouApresNbJours(int32_t AValeur);

private:
    void SetBooleen(bool& AChamp, bool AValeur, uint32_t AIndex);
    void SetCardinal(uint32_t& AChamp, uint32_t AValeur, uint32_t AIndex);

    TypeGenreZentil FGenreZentilParDefaut = SurLEtablissement;
    uint32_t FEcartZentilHaut = 2;
    uint32_t FEcartZentilBas = 2;
    bool FAfficherMoyenneGenerale = true;
    bool FResultatAfficherRegroupement = false;
    TypeGenreNotation FNotationParDefaut = TypeGenreNotation::Trimestrielle;
    uint32_t FBaremeServiceNotation = 5120;
    TypeTaillesMaxAppreciation FTailleMaxAppreciation{};
    bool FAfficherMoyenneAnnuelleDesServices = false;
    bool FAfficherMoyenneGeneraleSuiviPluriannuel = true;
    bool FAfficherAbbreviationNiveauDAcquisition = false;
    bool FVerrouValidationsAnneesPrecedentes = false;
    bool FVerrouValidationsAnneesEnCours = false;
    int32_t FVerrouApresNbJours = 1;
};

} // namespace vsm
