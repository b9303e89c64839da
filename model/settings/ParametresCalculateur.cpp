#include "model/settings/ParametresCalculateur.h"

#include "model/settings/ParametresGrille.h"

#include <algorithm>
#include <limits>

namespace vsm {

namespace {

const QString NomGenre = QStringLiteral("GR");
const QString NomValeur = QStringLiteral("VL");
const QString NomEntree = QStringLiteral("CR");
const QString NomDebut = QStringLiteral("DB");
const QString NomFin = QStringLiteral("FN");
const QString NomPas = QStringLiteral("PS");
const QString NomMax = QStringLiteral("MAX");
const QString NomMatin = QStringLiteral("MAT");
const QString NomJournee = QStringLiteral("JR");
const QString NomApMidi = QStringLiteral("AM");
const QString NomActif = QStringLiteral("AC");
const QString NomNbViolations = QStringLiteral("NB");
const QString NomSeuil1 = QStringLiteral("S1");
const QString NomSeuil2 = QStringLiteral("S2");
const QString NomTypeOptim = QStringLiteral("GO");
const QString NomsPriorites[3] = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")};

const TypeListePrioOptim PrioritesDefaut{tcoDJLibres, tcoTrous, tcoIsoles};

// A value read back from a file, cut to the width of the field.
template <class T>
T Borner(int32_t AValeur) {
    return T(std::clamp<int32_t>(AValeur, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

} // namespace

TParametresCalculateur::TParametresCalculateur(TParametresGrille* AGrille) : FGrille(AGrille) { Initialiser(); }

TParametresCalculateur::~TParametresCalculateur() = default;

void TParametresCalculateur::Initialiser() {
    const TypeParametresSelonPays& pays = ParametresSelonPays();
    FOptionsCalcul = pays.OptionsCalculDef;
    FOptionsCalcul[std::size_t(TypeGenreOption::DemiHeureStupide)] = 0;
    FOptionsMultiCalcul = {};
    FRegrouperAutourDemiPension = pays.RegrouperAutourDemiPensionDef;
    FOptionsCalculQuinzaines = 0;
    FInfosPoids = TypeInfosPoids{(FGrille ? FGrille->SequencesParJour() : 0) * 10, 0, 0, 0};
    FJourneesAIgnorer = 0;
    FRepartitionServicesDP = true;
    FRegroupementRencontres = TypeRegroupementRencontre(1u << rrResponsables);
    FMaxContraintesParRessource = 0;
    FIndispANePasAppliquer = 0;
    FAssouplissements = {};
    FViolationsActives = false;
    FEtalerCoursSurSemaine_Optim = pays.EtalerCoursSurSemaineDef;
    FAutoriserDepassementSeuils = false;
    FPrioritesOptimisation = {PrioritesDefaut, PrioritesDefaut};
}

int32_t TParametresCalculateur::GetOptionCalcul(TypeGenreOption AGenre) const {
    return uint8_t(AGenre) < cNbGenresOptionCalcul ? FOptionsCalcul[uint8_t(AGenre)] : 0;
}

// ---------------------------------------------------------------------------
// Setters

void TParametresCalculateur::SetOptionCalcul(TypeGenreOption AGenre, int32_t AValeur) {
    const uint8_t genre = uint8_t(AGenre);
    if (genre >= cNbGenresOptionCalcul || FOptionsCalcul[genre] == AValeur)
        return;
    SauvegarderAvantModification();
    FOptionsCalcul[genre] = AValeur;
    if (!SansJournalisation())
        JournaliserModification(cIndexOptionsCalcul,
                                {CreerParametreCardinal(genre, NomGenre), CreerParametreInteger(AValeur, NomValeur)});
}

void TParametresCalculateur::SetOptionsCalcul(const TypeOptions& AValeurs) {
    for (int g = 0; g < cNbGenresOptionCalcul; ++g)
        SetOptionCalcul(TypeGenreOption(g), AValeurs[std::size_t(g)]);
}

void TParametresCalculateur::SetOptionMultiCalcul(uint32_t AEntree, const TypeOptionMultiCalcul& AValeur) {
    if (AEntree >= cNbOptionsMultiCalcul)
        return;
    TypeOptionMultiCalcul& actuelle = FOptionsMultiCalcul[AEntree];
    TGroupeModifie groupe;
    groupe.Toujours(CreerParametreInteger(int32_t(AEntree), NomEntree));
    groupe.Integer(NomDebut, actuelle.Debut, AValeur.Debut);
    groupe.Integer(NomFin, actuelle.Fin, AValeur.Fin);
    groupe.Integer(NomPas, actuelle.Pas, AValeur.Pas);
    if (groupe.Nombre() <= 1)
        return;
    SauvegarderAvantModification();
    actuelle = AValeur;
    JournaliserGroupe(cIndexOptionsMultiCalcul, groupe);
}

void TParametresCalculateur::SetRegrouperAutourDemiPension(bool AValeur) {
    ChangerBooleen(FRegrouperAutourDemiPension, AValeur, cIndexRegrouperAutourDemiPension);
}

void TParametresCalculateur::SetOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines AValeur) {
    AValeur = TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(AValeur);
    ChangerValeur(FOptionsCalculQuinzaines, AValeur, cIndexOptionsCalculQuinzaines,
                  [](TypeOptionsCalculQuinzaines v) {
                      return CreerParametreCardinal(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(v));
                  });
}

void TParametresCalculateur::SetInfosPoids(const TypeInfosPoids& AValeur) {
    TGroupeModifie groupe;
    groupe.Cardinal(NomMax, FInfosPoids.LimiteMax, AValeur.LimiteMax);
    groupe.Cardinal(NomMatin, FInfosPoids.LimiteMatin, AValeur.LimiteMatin);
    groupe.Cardinal(NomJournee, FInfosPoids.LimiteJournee, AValeur.LimiteJournee);
    groupe.Cardinal(NomApMidi, FInfosPoids.LimiteApMidi, AValeur.LimiteApMidi);
    if (groupe.Vide())
        return;
    SauvegarderAvantModification();
    FInfosPoids = AValeur;
    JournaliserGroupe(cIndexInfosPoids, groupe);
}

void TParametresCalculateur::SetJourneesAIgnorer(TypeJoursSemaine AValeur) {
    AValeur = TMethodesJoursSemaine::CardinalEnEnsemble(AValeur);
    ChangerValeur(FJourneesAIgnorer, AValeur, cIndexJourneesAIgnorer, [](TypeJoursSemaine v) {
        return CreerParametreCardinal(TMethodesJoursSemaine::EnsembleEnCardinal(v));
    });
}

void TParametresCalculateur::SetRepartitionServicesDP(bool AValeur) {
    ChangerBooleen(FRepartitionServicesDP, AValeur, cIndexRepartitionServicesDP);
}

void TParametresCalculateur::SetRegroupementRencontres(TypeRegroupementRencontre AValeur) {
    AValeur = TMethodesRegroupementRencontre::CardinalEnEnsemble(AValeur);
    ChangerValeur(FRegroupementRencontres, AValeur, cIndexRegroupementRencontres, [](TypeRegroupementRencontre v) {
        return CreerParametreCardinal(TMethodesRegroupementRencontre::EnsembleEnCardinal(v));
    });
}

void TParametresCalculateur::SetMaxContraintesParRessource(uint32_t AValeur) {
    ChangerCardinal(FMaxContraintesParRessource, AValeur, cIndexMaxContraintesParRessource);
}

void TParametresCalculateur::SetIndispANePasAppliquer(TypeDiagnostics AValeur) {
    AValeur = TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(AValeur);
    ChangerValeur(FIndispANePasAppliquer, AValeur, cIndexIndispANePasAppliquer, [](TypeDiagnostics v) {
        return CreerParametreInt64(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(v));
    });
}

void TParametresCalculateur::SetAssouplissement(TypeGenreAssouplissement AGenre, const TypeAssouplissement& AValeur) {
    if (AGenre >= cNbGenresAssouplissement)
        return;
    TypeAssouplissement& actuel = FAssouplissements[AGenre];
    TGroupeModifie groupe;
    groupe.Toujours(CreerParametreCardinal(AGenre, NomGenre));
    groupe.Booleen(NomActif, actuel.Actif, AValeur.Actif);
    groupe.Integer(NomNbViolations, actuel.NbViolations, AValeur.NbViolations);
    groupe.Integer(NomSeuil1, actuel.Seuil1, AValeur.Seuil1);
    groupe.Integer(NomSeuil2, actuel.Seuil2, AValeur.Seuil2);
    if (groupe.Nombre() <= 1)
        return;
    SauvegarderAvantModification();
    actuel = AValeur;
    JournaliserGroupe(cIndexAssouplissements, groupe);
}

void TParametresCalculateur::SetViolationsActives(bool AValeur) {
    ChangerBooleen(FViolationsActives, AValeur, cIndexViolationsActives);
}

void TParametresCalculateur::SetEtalerCoursSurSemaine_Optim(bool AValeur) {
    ChangerBooleen(FEtalerCoursSurSemaine_Optim, AValeur, cIndexEtalerCoursSurSemaine_Optim);
}

void TParametresCalculateur::SetAutoriserDepassementSeuils(bool AValeur) {
    ChangerBooleen(FAutoriserDepassementSeuils, AValeur, cIndexAutoriserDepassementSeuils);
}

void TParametresCalculateur::SetPrioritesOptimisation(TypeTypeOptim AType, const TypeListePrioOptim& AValeur) {
    if (AType >= cNbTypesOptim)
        return;
    TypeListePrioOptim& actuelle = FPrioritesOptimisation[AType];
    TGroupeModifie groupe;
    groupe.Toujours(CreerParametreInteger(AType, NomTypeOptim));
    for (std::size_t i = 0; i < actuelle.size(); ++i)
        groupe.Integer(NomsPriorites[i], actuelle[i], AValeur[i]);
    if (groupe.Nombre() <= 1)
        return;
    SauvegarderAvantModification();
    actuelle = AValeur;
    JournaliserGroupe(cIndexPrioritesOptimisation, groupe);
}

void TParametresCalculateur::SetEtalerCoursSurSemaine_Auto(bool AValeur) {
    const TypeParametresSelonPays& pays = ParametresSelonPays();
    if (AValeur == pays.OptionsSecondairesEtalementCours.Actif) {
        SetOptionCalcul(TypeGenreOption::Regroupement, pays.OptionsSecondairesEtalementCours.Valeur1);
        SetOptionCalcul(TypeGenreOption::JourneeLibre, pays.OptionsSecondairesEtalementCours.Valeur2);
    } else {
        SetOptionCalcul(TypeGenreOption::Regroupement,
                        pays.OptionsCalculDef[std::size_t(TypeGenreOption::Regroupement)]);
        SetOptionCalcul(TypeGenreOption::JourneeLibre,
                        pays.OptionsCalculDef[std::size_t(TypeGenreOption::JourneeLibre)]);
    }
}

// ---------------------------------------------------------------------------
// Replay

void TParametresCalculateur::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    const QString sansNom;
    switch (AIndex) {
    case cIndexOptionsCalcul: {
        const uint32_t genre = AParametres.GetCardinal(NomGenre);
        if (genre < uint32_t(cNbGenresOptionCalcul))
            SetOptionCalcul(TypeGenreOption(genre), AParametres.GetInteger(NomValeur));
        break;
    }
    case cIndexOptionsMultiCalcul: {
        const int32_t entree = AParametres.GetInteger(NomEntree);
        if (entree < 0 || uint32_t(entree) >= cNbOptionsMultiCalcul)
            break;
        TypeOptionMultiCalcul o = FOptionsMultiCalcul[std::size_t(entree)];
        AParametres.TryGetInteger(NomDebut, o.Debut);
        AParametres.TryGetInteger(NomFin, o.Fin);
        AParametres.TryGetInteger(NomPas, o.Pas);
        SetOptionMultiCalcul(uint32_t(entree), o);
        break;
    }
    case cIndexRegrouperAutourDemiPension:
        SetRegrouperAutourDemiPension(AParametres.GetBoolean(sansNom));
        break;
    case cIndexOptionsCalculQuinzaines:
        SetOptionsCalculQuinzaines(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(AParametres.GetCardinal(sansNom)));
        break;
    case cIndexInfosPoids: {
        TypeInfosPoids p = FInfosPoids;
        AParametres.TryGetCardinal(NomMax, p.LimiteMax);
        AParametres.TryGetCardinal(NomMatin, p.LimiteMatin);
        AParametres.TryGetCardinal(NomJournee, p.LimiteJournee);
        AParametres.TryGetCardinal(NomApMidi, p.LimiteApMidi);
        SetInfosPoids(p);
        break;
    }
    case cIndexJourneesAIgnorer:
        SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(AParametres.GetCardinal(sansNom)));
        break;
    case cIndexRepartitionServicesDP:
        SetRepartitionServicesDP(AParametres.GetBoolean(sansNom));
        break;
    case cIndexRegroupementRencontres:
        SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(AParametres.GetCardinal(sansNom)));
        break;
    case cIndexMaxContraintesParRessource:
        SetMaxContraintesParRessource(AParametres.GetCardinal(sansNom));
        break;
    case cIndexIndispANePasAppliquer:
        SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(AParametres.GetInt64(sansNom)));
        break;
    case cIndexAssouplissements: {
        const uint32_t genre = AParametres.GetCardinal(NomGenre);
        if (genre >= uint32_t(cNbGenresAssouplissement))
            break;
        TypeAssouplissement a = FAssouplissements[genre];
        AParametres.TryGetBoolean(NomActif, a.Actif);
        int32_t v = 0;
        if (AParametres.TryGetInteger(NomNbViolations, v))
            a.NbViolations = Borner<uint8_t>(v);
        if (AParametres.TryGetInteger(NomSeuil1, v))
            a.Seuil1 = Borner<int8_t>(v);
        if (AParametres.TryGetInteger(NomSeuil2, v))
            a.Seuil2 = Borner<int8_t>(v);
        SetAssouplissement(TypeGenreAssouplissement(genre), a);
        break;
    }
    case cIndexViolationsActives:
        SetViolationsActives(AParametres.GetBoolean(sansNom));
        break;
    case cIndexEtalerCoursSurSemaine_Optim:
        SetEtalerCoursSurSemaine_Optim(AParametres.GetBoolean(sansNom));
        break;
    case cIndexAutoriserDepassementSeuils:
        SetAutoriserDepassementSeuils(AParametres.GetBoolean(sansNom));
        break;
    case cIndexPrioritesOptimisation: {
        const int32_t type = AParametres.GetInteger(NomTypeOptim);
        if (type < 0 || type >= cNbTypesOptim)
            break;
        TypeListePrioOptim p = FPrioritesOptimisation[std::size_t(type)];
        for (std::size_t i = 0; i < p.size(); ++i) {
            int32_t choix = 0;
            if (AParametres.TryGetInteger(NomsPriorites[i], choix) && choix >= 0 && choix < cNbChoixOptim)
                p[i] = TypeChoixOptim(choix);
        }
        SetPrioritesOptimisation(TypeTypeOptim(type), p);
        break;
    }
    default:
        break;
    }
}

} // namespace vsm
