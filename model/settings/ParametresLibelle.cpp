#include "model/settings/ParametresLibelle.h"

#include "model/settings/ParametresGrille.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace vsm {

namespace {

bool PositionValide(int64_t APosition) { return APosition >= 0 && APosition < cNbPositionsPlage; }
bool SortieValide(int64_t ASortie) { return ASortie >= 0 && ASortie < cNbSorties; }

const TDateTime HuitHeures = 8.0 / 24;

const QString NomPos = QStringLiteral("HORAIREPOS");
const QString NomPlace = QStringLiteral("HORAIREPLACE");
const QString NomHeure = QStringLiteral("HORAIREHEURE");
const QString NomSortie = QStringLiteral("HORAIRESORTIE");
const QString NomVisible = QStringLiteral("HORAIREVISIBLE");
const QString NomRepercuter = QStringLiteral("HORAIREREPERCUTER");
const QString NomDepuisSaisie = QStringLiteral("HORAIREDEPUISSAISIE");
const QString NomStrHeure = QStringLiteral("HORAIRESTRHEURE");

} // namespace

TParametresLibelle::TParametresLibelle(TParametresGrille* AGrille) : FGrille(AGrille) { Initialiser(); }

TParametresLibelle::~TParametresLibelle() = default;

void TParametresLibelle::Initialiser() {
    SetLibelleSemaineA(QStringLiteral("Q1"));
    SetLibelleSemaineB(QStringLiteral("Q2"));
    RedimensionnerLibellesHoraires();
    RemplirLibelleHeures(0, H_Debut, HuitHeures, false, false);
    FSequences.assign(FGrille ? FGrille->SequencesParJour() : 0, TypeSequence());
    RemplirSequencesParDefaut();
}

// ---------------------------------------------------------------------------
// The grid

uint32_t TParametresLibelle::PlacesParJour() const { return FGrille ? FGrille->PlacesParJour() : 0; }

uint32_t TParametresLibelle::PlacesParSequence() const {
    // A grid without places per sequence counts every place as a sequence.
    return FGrille && FGrille->PlacesParSequence() > 0 ? FGrille->PlacesParSequence() : 1;
}

int32_t TParametresLibelle::DureePlaceMinutes() const {
    return FGrille ? FGrille->DureeSequenceMinutes() / int32_t(PlacesParSequence()) : 0;
}

bool TParametresLibelle::PlaceValide(TypePositionPlage APosition, uint32_t APlace) const {
    return PositionValide(APosition) && APlace < FLibellesHoraires[APosition].size();
}

void TParametresLibelle::DrapeauxHeures(uint32_t APlace, bool& ADebut, bool& AFin, bool& AFinPrecedenteImprimee) const {
    const uint32_t pps = PlacesParSequence();
    uint32_t h = 0;
    AFinPrecedenteImprimee = false;
    if (FGrille && FGrille->AvecHeuresPleinesApresMidi() && APlace >= FGrille->DemiPensionFin()) {
        h = FGrille->DemiPensionFin() % pps;
        AFinPrecedenteImprimee = h != 0 && APlace == FGrille->DemiPensionFin() && APlace > 0;
    }
    ADebut = APlace % pps == h;
    AFin = (APlace + 1) % pps == h;
}

void TParametresLibelle::AppliquerDrapeaux(uint32_t APlace) {
    bool debut, fin, finPrecedente;
    DrapeauxHeures(APlace, debut, fin, finPrecedente);
    for (TypeSortie s : {TypeSortie::Ecran, TypeSortie::Imprimante}) {
        SetAffichageHeureLibelleHoraire(H_Debut, APlace, s, debut);
        SetAffichageHeureLibelleHoraire(H_Fin, APlace, s, fin);
    }
    if (finPrecedente)
        SetAffichageHeureLibelleHoraire(H_Fin, APlace - 1, TypeSortie::Imprimante, true);
}

// ---------------------------------------------------------------------------
// Values

TDateTime TParametresLibelle::GetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const {
    return PlaceValide(APosition, APlace) ? FLibellesHoraires[APosition][APlace].Heure : 0;
}

QString TParametresLibelle::GetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const {
    return PlaceValide(APosition, APlace) ? FLibellesHoraires[APosition][APlace].StrHeure : QString();
}

bool TParametresLibelle::GetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                         TypeSortie ATypeSortie) const {
    return PlaceValide(APosition, APlace) && SortieValide(uint8_t(ATypeSortie)) &&
           FLibellesHoraires[APosition][APlace].Affichage[uint8_t(ATypeSortie)];
}

QString TParametresLibelle::GetStrSequence(uint32_t APlace) const {
    return APlace < FSequences.size() ? FSequences[APlace].StrSequence : QString();
}

bool TParametresLibelle::GetAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie) const {
    return APlace < FSequences.size() && SortieValide(uint8_t(ATypeSortie)) &&
           FSequences[APlace].Affichage[uint8_t(ATypeSortie)];
}

QString TParametresLibelle::GetStrHeurePlace(uint32_t APlace) const {
    const uint32_t n = PlacesParJour();
    if (APlace == n && n > 0)
        return GetStrHeureLibelleHoraire(H_Fin, n - 1);
    return GetStrHeureLibelleHoraire(H_Debut, APlace);
}

QString TParametresLibelle::GetStrHeureFinPlace(uint32_t APlace) const {
    const uint32_t n = PlacesParJour();
    if (n > 0 && (APlace == n || APlace == n - 1))
        return GetStrHeureLibelleHoraire(H_Fin, n - 1);
    return GetStrHeureLibelleHoraire(H_Debut, APlace + 1);
}

// ---------------------------------------------------------------------------
// Setters

void TParametresLibelle::SetLibelleSemaineA(const QString& AValeur) {
    if (AValeur == FLibelleSemaineA)
        return;
    SauvegarderAvantModification();
    FLibelleSemaineA = AValeur;
    JournaliserValeur(cIndexLibelleSemaineA, CreerParametreString(AValeur));
}

void TParametresLibelle::SetLibelleSemaineB(const QString& AValeur) {
    if (AValeur == FLibelleSemaineB)
        return;
    SauvegarderAvantModification();
    FLibelleSemaineB = AValeur;
    JournaliserValeur(cIndexLibelleSemaineB, CreerParametreString(AValeur));
}

void TParametresLibelle::RedimensionnerLibellesHoraires() {
    SauvegarderAvantModification();
    for (TypeLibellesHoraire& libelles : FLibellesHoraires)
        libelles.assign(std::size_t(PlacesParJour()) + 1, TypeInfosLibelleHoraire());
    if (!SansJournalisation())
        JournaliserModification(cIndexRedimensionnerLibellesHoraires, {});
}

void TParametresLibelle::SetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHoraire) {
    if (!PlaceValide(APosition, APlace))
        return;
    TypeInfosLibelleHoraire& libelle = FLibellesHoraires[APosition][APlace];
    const QString texte = FormatHeure(AHoraire);
    if (libelle.Heure == AHoraire && libelle.StrHeure == texte)
        return;
    SauvegarderAvantModification();
    libelle.Heure = AHoraire;
    libelle.StrHeure = texte;
    if (!SansJournalisation())
        JournaliserModification(cIndexHeureLibelleHoraire,
                                {CreerParametreCardinal(APosition, NomPos), CreerParametreCardinal(APlace, NomPlace),
                                 CreerParametreDateTime(AHoraire, NomHeure)});
}

void TParametresLibelle::SetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                         TypeSortie ATypeSortie, bool AVisible) {
    if (!PlaceValide(APosition, APlace) || !SortieValide(uint8_t(ATypeSortie)))
        return;
    bool& affichage = FLibellesHoraires[APosition][APlace].Affichage[uint8_t(ATypeSortie)];
    if (affichage == AVisible)
        return;
    SauvegarderAvantModification();
    affichage = AVisible;
    if (!SansJournalisation())
        JournaliserModification(cIndexAffichageHeureLibelleHoraire,
                                {CreerParametreCardinal(APosition, NomPos), CreerParametreCardinal(APlace, NomPlace),
                                 CreerParametreCardinal(uint8_t(ATypeSortie), NomSortie),
                                 CreerParametreBooleen(AVisible, NomVisible)});
}

void TParametresLibelle::SetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                   const QString& AStrHeure) {
    if (!PlaceValide(APosition, APlace) || FLibellesHoraires[APosition][APlace].StrHeure == AStrHeure)
        return;
    SauvegarderAvantModification();
    FLibellesHoraires[APosition][APlace].StrHeure = AStrHeure;
    if (!SansJournalisation())
        JournaliserModification(cIndexStrHeureLibelleHoraire,
                                {CreerParametreCardinal(APosition, NomPos), CreerParametreCardinal(APlace, NomPlace),
                                 CreerParametreString(AStrHeure, NomStrHeure)});
}

void TParametresLibelle::RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage,
                                              TDateTime AHoraire, bool ADepuisSaisie, bool ARepercuter) {
    if (!PositionValide(APositionPlage))
        return;
    const TArrayParametres liste{
        CreerParametreCardinal(APlaceDebut, NomPlace), CreerParametreCardinal(APositionPlage, NomPos),
        CreerParametreBooleen(ARepercuter, NomRepercuter), CreerParametreBooleen(ADepuisSaisie, NomDepuisSaisie),
        CreerParametreDateTime(AHoraire, NomHeure)};
    const uint32_t dernierePlace = PlacesParJour();
    if (ADepuisSaisie && (AHoraire == 0 || !ARepercuter)) {
        SetHeureLibelleHoraire(APositionPlage, APlaceDebut, AHoraire);
    } else if (ADepuisSaisie) {
        const TDateTime d = AHoraire - GetHeureLibelleHoraire(APositionPlage, APlaceDebut);
        if (d == 0)
            return;
        for (uint32_t p = APlaceDebut; p <= dernierePlace && PlaceValide(H_Fin, p); ++p) {
            if (p > APlaceDebut || APositionPlage == H_Debut)
                SetHeureLibelleHoraire(H_Debut, p, GetHeureLibelleHoraire(H_Debut, p) + d);
            SetHeureLibelleHoraire(H_Fin, p, GetHeureLibelleHoraire(H_Fin, p) + d);
        }
    } else {
        const double duree = FGrille ? FGrille->DureePlace().FValeur : 0;
        for (uint32_t i = APlaceDebut, k = 0; i <= dernierePlace && PlaceValide(H_Fin, i); ++i, ++k) {
            SetHeureLibelleHoraire(H_Debut, i, AHoraire + k * duree);
            SetHeureLibelleHoraire(H_Fin, i, AHoraire + (k + 1) * duree);
            AppliquerDrapeaux(i);
        }
    }
    SauvegarderAvantModification();
    if (!SansJournalisation())
        JournaliserModification(cIndexRemplirLibelleHeures, liste);
}

void TParametresLibelle::SetStrSequence(uint32_t APlace, const QString& AValeur) {
    if (APlace >= FSequences.size() || FSequences[APlace].StrSequence == AValeur)
        return;
    SauvegarderAvantModification();
    FSequences[APlace].StrSequence = AValeur;
    if (!SansJournalisation())
        JournaliserModification(cIndexStrSequence, {CreerParametreCardinal(APlace, QStringLiteral("PL")),
                                                    CreerParametreString(AValeur, QStringLiteral("ST"))});
}

void TParametresLibelle::SetAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie, bool AValeur) {
    if (APlace >= FSequences.size() || !SortieValide(uint8_t(ATypeSortie)) ||
        FSequences[APlace].Affichage[uint8_t(ATypeSortie)] == AValeur)
        return;
    SauvegarderAvantModification();
    FSequences[APlace].Affichage[uint8_t(ATypeSortie)] = AValeur;
    if (!SansJournalisation())
        JournaliserModification(cIndexAffichageSequence,
                                {CreerParametreCardinal(APlace, QStringLiteral("PL")),
                                 CreerParametreCardinal(uint8_t(ATypeSortie), QStringLiteral("TS")),
                                 CreerParametreBooleen(AValeur, QStringLiteral("AF"))});
}

void TParametresLibelle::RemplirSequencesParDefaut() {
    SauvegarderAvantModification();
    for (std::size_t i = 0; i < FSequences.size(); ++i)
        FSequences[i] = TypeSequence{QString::number(i + 1), {true, true}};
    if (!SansJournalisation())
        JournaliserModification(cIndexRemplirSequencesParDefaut, {});
}

void TParametresLibelle::RemplirLibellesParDefaut() {
    SauvegarderAvantModification();
    const uint32_t n = PlacesParJour();
    for (TypeLibellesHoraire& libelles : FLibellesHoraires)
        libelles.resize(std::size_t(n) + 1);
    const int32_t minutes = DureePlaceMinutes();
    for (uint32_t i = 0; i <= n; ++i) {
        AppliquerDrapeaux(i);
        SetHeureLibelleHoraire(H_Debut, i, HuitHeures + double(int64_t(i) * minutes) / MinsPerDay);
        SetHeureLibelleHoraire(H_Fin, i, HuitHeures + double(int64_t(i + 1) * minutes) / MinsPerDay);
    }
}

void TParametresLibelle::RemplirLibellesDepuisHeure(TypeLibellesHoraires& ALibelles, TDateTime AHeureDebut) const {
    const uint32_t n = PlacesParJour();
    const uint32_t pps = PlacesParSequence();
    const int32_t minutes = DureePlaceMinutes();
    for (TypeLibellesHoraire& libelles : ALibelles)
        libelles.resize(std::size_t(n) + 1);
    for (uint32_t i = 0; i <= n; ++i) {
        TypeInfosLibelleHoraire& debut = ALibelles[H_Debut][i];
        TypeInfosLibelleHoraire& fin = ALibelles[H_Fin][i];
        debut.Heure = AHeureDebut + double(int64_t(i) * minutes) / MinsPerDay;
        fin.Heure = AHeureDebut + double(int64_t(i + 1) * minutes) / MinsPerDay;
        debut.StrHeure = FormatHeure(debut.Heure);
        fin.StrHeure = FormatHeure(fin.Heure);
        debut.Affichage.fill(i % pps == 0);
        fin.Affichage.fill((i + 1) % pps == 0);
    }
}

// ---------------------------------------------------------------------------
// Time texts

QString TParametresLibelle::FormatHeure(TDateTime AHeure) { return FormatDateTime(QStringLiteral("hh:nn"), AHeure); }

TDateTime TParametresLibelle::HeureDepuisTexte(const QString& ATexte) {
    if (ATexte.isEmpty())
        return 0;
    QString heures, minutes;
    const qsizetype p = ATexte.indexOf(u'h');
    if (p >= 0) {
        heures = ATexte.left(p).trimmed();
        minutes = ATexte.mid(p + 1).trimmed();
        if (minutes.isEmpty())
            minutes = QStringLiteral("0");
    } else {
        heures = ATexte.trimmed();
        minutes = QStringLiteral("0");
    }
    int32_t h = 0, m = 0;
    if (!TryStrToInt(heures, h) || !TryStrToInt(minutes, m))
        h = m = 0;
    if (h < 0 || h > 23)
        return 1.0;
    return EncodeTime(h, m, 0, 0);
}

void TParametresLibelle::NormaliserTexteHeure(QString& ATexte) {
    // Four digits are hours and minutes already: padding them would read
    // "0830" as 00h30.
    const bool quatreChiffres =
        ATexte.size() == 4 && std::all_of(ATexte.cbegin(), ATexte.cend(), [](QChar c) { return c.isDigit(); });
    if (quatreChiffres)
        ATexte.insert(2, u'h');
    else if (ATexte.size() == 4)
        ATexte.prepend(u'0');
    if (ATexte.size() == 5 && ATexte[2] != u'h')
        ATexte[2] = u'h';
}

// ---------------------------------------------------------------------------
// Replay

void TParametresLibelle::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    const QString sansNom;
    switch (AIndex) {
    case cIndexLibelleSemaineA:
        SetLibelleSemaineA(AParametres.GetChaine(sansNom));
        break;
    case cIndexLibelleSemaineB:
        SetLibelleSemaineB(AParametres.GetChaine(sansNom));
        break;
    case cIndexRedimensionnerLibellesHoraires:
        RedimensionnerLibellesHoraires();
        break;
    case cIndexHeureLibelleHoraire: {
        const uint32_t position = AParametres.GetCardinal(NomPos);
        if (PositionValide(position))
            SetHeureLibelleHoraire(TypePositionPlage(position), AParametres.GetCardinal(NomPlace),
                                   AParametres.GetDateTime(NomHeure));
        break;
    }
    case cIndexAffichageHeureLibelleHoraire: {
        const uint32_t position = AParametres.GetCardinal(NomPos);
        const uint32_t sortie = AParametres.GetCardinal(NomSortie);
        if (PositionValide(position) && SortieValide(sortie))
            SetAffichageHeureLibelleHoraire(TypePositionPlage(position), AParametres.GetCardinal(NomPlace),
                                            TypeSortie(sortie), AParametres.GetBoolean(NomVisible));
        break;
    }
    case cIndexRemplirLibelleHeures: {
        const uint32_t position = AParametres.GetCardinal(NomPos);
        if (PositionValide(position))
            RemplirLibelleHeures(AParametres.GetCardinal(NomPlace), TypePositionPlage(position),
                                 AParametres.GetDateTime(NomHeure), AParametres.GetBoolean(NomDepuisSaisie),
                                 AParametres.GetBoolean(NomRepercuter));
        break;
    }
    case cIndexStrHeureLibelleHoraire: {
        const uint32_t position = AParametres.GetCardinal(NomPos);
        if (PositionValide(position))
            SetStrHeureLibelleHoraire(TypePositionPlage(position), AParametres.GetCardinal(NomPlace),
                                      AParametres.GetChaine(NomStrHeure));
        break;
    }
    case cIndexStrSequence:
        SetStrSequence(AParametres.GetCardinal(QStringLiteral("PL")), AParametres.GetChaine(QStringLiteral("ST")));
        break;
    case cIndexAffichageSequence: {
        const uint32_t sortie = AParametres.GetCardinal(QStringLiteral("TS"));
        if (SortieValide(sortie))
            SetAffichageSequence(AParametres.GetCardinal(QStringLiteral("PL")), TypeSortie(sortie),
                                 AParametres.GetBoolean(QStringLiteral("AF")));
        break;
    }
    case cIndexRemplirSequencesParDefaut:
        RemplirSequencesParDefaut();
        break;
    default:
        break;
    }
}

} // namespace vsm
