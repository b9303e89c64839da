#pragma once
// The weights and options of the automatic timetable calculator that the base
// shares with the timetable product: the weight of each placement criterion,
// the ranges of multi-calculations, the weight limits of a day, the days to
// ignore, the softening of constraints and the optimisation priorities. This
// program keeps and exchanges them; it does not run the calculator.

#include "core/calendar/Type_ImpGrapheResultat.h"
#include "model/settings/ParametresBaseAmbSimples.h"
#include "model/settings/Type_ParametresCalculateur.h"

namespace vsm {

class TParametresGrille;

struct TypeOptionMultiCalcul {
    int32_t Debut = 0;
    int32_t Fin = 0;
    int32_t Pas = 0;
    bool operator==(const TypeOptionMultiCalcul&) const = default;
};
inline constexpr uint32_t cNbOptionsMultiCalcul = 10;
using TypeOptionsMultiCalcul = std::array<TypeOptionMultiCalcul, cNbOptionsMultiCalcul>;

struct TypeInfosPoids {
    uint32_t LimiteMax = 0;
    uint32_t LimiteMatin = 0;
    uint32_t LimiteJournee = 0;
    uint32_t LimiteApMidi = 0;
    bool operator==(const TypeInfosPoids&) const = default;
};

struct TypeAssouplissement {
    bool Actif = false;
    uint8_t NbViolations = 0;
    int8_t Seuil1 = 0;
    int8_t Seuil2 = 0;
    bool operator==(const TypeAssouplissement&) const = default;
};
using TypeAssouplissements = std::array<TypeAssouplissement, cNbGenresAssouplissement>;
using TypePrioritesOptimisation = std::array<TypeListePrioOptim, cNbTypesOptim>;

class TParametresCalculateur : public TParametresBaseAmbSimples {
public:
    enum : uint32_t {
        cIndexOptionsCalcul = 0,
        cIndexOptionsMultiCalcul = 1,
        cIndexRegrouperAutourDemiPension = 2,
        cIndexOptionsCalculQuinzaines = 3,
        cIndexInfosPoids = 5,
        cIndexJourneesAIgnorer = 6,
        cIndexRepartitionServicesDP = 7,
        cIndexRegroupementRencontres = 8,
        cIndexMaxContraintesParRessource = 9,
        cIndexIndispANePasAppliquer = 10,
        cIndexAssouplissements = 11,
        cIndexViolationsActives = 12,
        cIndexEtalerCoursSurSemaine_Optim = 13,
        cIndexAutoriserDepassementSeuils = 14,
        cIndexPrioritesOptimisation = 15,
    };

    // AGrille: the base's grid, not owned; it must outlive this object.
    explicit TParametresCalculateur(TParametresGrille* AGrille);
    ~TParametresCalculateur() override;

    // The country's weights (but no weight for lone half-hours), a day's
    // limit of ten per sequence, the other options cleared. Records nothing.
    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    TParametresGrille* Grille() const { return FGrille; }
    const TypeOptions& OptionsCalcul() const { return FOptionsCalcul; }
    int32_t GetOptionCalcul(TypeGenreOption AGenre) const;
    const TypeOptionsMultiCalcul& OptionsMultiCalcul() const { return FOptionsMultiCalcul; }
    bool RegrouperAutourDemiPension() const { return FRegrouperAutourDemiPension; }
    TypeOptionsCalculQuinzaines OptionsCalculQuinzaines() const { return FOptionsCalculQuinzaines; }
    const TypeInfosPoids& InfosPoids() const { return FInfosPoids; }
    TypeJoursSemaine JourneesAIgnorer() const { return FJourneesAIgnorer; }
    bool RepartitionServicesDP() const { return FRepartitionServicesDP; }
    TypeRegroupementRencontre RegroupementRencontres() const { return FRegroupementRencontres; }
    uint32_t MaxContraintesParRessource() const { return FMaxContraintesParRessource; }
    TypeDiagnostics IndispANePasAppliquer() const { return FIndispANePasAppliquer; }
    const TypeAssouplissements& Assouplissements() const { return FAssouplissements; }
    bool ViolationsActives() const { return FViolationsActives; }
    bool EtalerCoursSurSemaine_Optim() const { return FEtalerCoursSurSemaine_Optim; }
    bool AutoriserDepassementSeuils() const { return FAutoriserDepassementSeuils; }
    const TypePrioritesOptimisation& PrioritesOptimisation() const { return FPrioritesOptimisation; }

    // Indexed: "GR" (the criterion) and "VL" (the weight).
    void SetOptionCalcul(TypeGenreOption AGenre, int32_t AValeur);
    // One change per criterion that differs.
    void SetOptionsCalcul(const TypeOptions& AValeurs);
    // "CR" (the entry) always, then "DB", "FN", "PS" for the members that differ.
    void SetOptionMultiCalcul(uint32_t AEntree, const TypeOptionMultiCalcul& AValeur);
    void SetRegrouperAutourDemiPension(bool AValeur);
    void SetOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines AValeur);
    // Group: "MAX", "MAT", "JR", "AM".
    void SetInfosPoids(const TypeInfosPoids& AValeur);
    void SetJourneesAIgnorer(TypeJoursSemaine AValeur);
    void SetRepartitionServicesDP(bool AValeur);
    void SetRegroupementRencontres(TypeRegroupementRencontre AValeur);
    void SetMaxContraintesParRessource(uint32_t AValeur);
    void SetIndispANePasAppliquer(TypeDiagnostics AValeur);
    // "GR" (the kind) always, then "AC", "NB", "S1", "S2".
    void SetAssouplissement(TypeGenreAssouplissement AGenre, const TypeAssouplissement& AValeur);
    void SetViolationsActives(bool AValeur);
    void SetEtalerCoursSurSemaine_Optim(bool AValeur);
    void SetAutoriserDepassementSeuils(bool AValeur);
    // "GO" (the kind) always, then "P1", "P2", "P3".
    void SetPrioritesOptimisation(TypeTypeOptim AType, const TypeListePrioOptim& AValeur);
    // Spreading on: the grouping and free-day weights take the country's
    // spreading values; off: their usual defaults. Through SetOptionCalcul.
    void SetEtalerCoursSurSemaine_Auto(bool AValeur);

private:
    TParametresGrille* FGrille;
    TypeOptions FOptionsCalcul{};
    TypeOptionsMultiCalcul FOptionsMultiCalcul{};
    bool FRegrouperAutourDemiPension = false;
    TypeOptionsCalculQuinzaines FOptionsCalculQuinzaines = 0;
    TypeInfosPoids FInfosPoids;
    TypeJoursSemaine FJourneesAIgnorer = 0;
    bool FRepartitionServicesDP = true;
    TypeRegroupementRencontre FRegroupementRencontres = 0;
    uint32_t FMaxContraintesParRessource = 0;
    TypeDiagnostics FIndispANePasAppliquer = 0;
    TypeAssouplissements FAssouplissements{};
    bool FViolationsActives = false;
    bool FEtalerCoursSurSemaine_Optim = false;
    bool FAutoriserDepassementSeuils = false;
    TypePrioritesOptimisation FPrioritesOptimisation{};
};

} // namespace vsm
