#include "core/calendar/UtilitaireAmb_Duree.h"

#include "core/calendar/Times.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/Mathematique.h"

#include <cmath>

namespace vsm {

namespace {
QString SeparateurMilliers() { return QString(FormatSettings().ThousandSeparator); }
} // namespace

TOutilDuree::TOutilDuree() = default;
TOutilDuree::~TOutilDuree() = default;

const TFormateurDureeEnHeuresEtMinutes& TOutilDuree::FormateurHeuresEtMinutes() {
    if (!FFormateurHeuresEtMinutes)
        FFormateurHeuresEtMinutes = std::make_unique<TFormateurDureeEnHeuresEtMinutes>(QString(QChar(CaractereHeure)),
                                                                                       QString(), SeparateurMilliers());
    return *FFormateurHeuresEtMinutes;
}

const TFormateurDureeEnHeuresEtCentiemes& TOutilDuree::FormateurHeuresEtCentiemes() {
    if (!FFormateurHeuresEtCentiemes)
        FFormateurHeuresEtCentiemes = std::make_unique<TFormateurDureeEnHeuresEtCentiemes>();
    return *FFormateurHeuresEtCentiemes;
}

const TFormateurDureePourDebogage& TOutilDuree::FormateurDebogage() {
    if (!FFormateurDebogage)
        FFormateurDebogage = std::make_unique<TFormateurDureePourDebogage>();
    return *FFormateurDebogage;
}

const TFormateurDureeEnHeuresEtCentiemesMinimise& TOutilDuree::FormateurMinimise() {
    if (!FFormateurMinimise)
        FFormateurMinimise = std::make_unique<TFormateurDureeEnHeuresEtCentiemesMinimise>();
    return *FFormateurMinimise;
}

const TFormateurDureeEnHeuresEtMinutesEtSecondes& TOutilDuree::FormateurHeuresMinutesSecondes() {
    if (!FFormateurHeuresMinutesSecondes)
        FFormateurHeuresMinutesSecondes = std::make_unique<TFormateurDureeEnHeuresEtMinutesEtSecondes>(
            QString(QChar(CaractereHeure)), QString::fromUtf16(UniteMinutes), QString(QChar(CaractereSeconde)),
            SeparateurMilliers());
    return *FFormateurHeuresMinutesSecondes;
}

QString TOutilDuree::DureeEnChaine(TypeDuree ADuree) {
    switch (FTypeFormat) {
    case FormatDureeHeuresEtMinutes:
        return DureeEnHeuresEtMinutes(ADuree);
    case FormatDureeHeuresEtCentiemes:
        return DureeEnHeuresEtCentiemes(ADuree);
    default:
        return QString();
    }
}

IPtr<IErreur> TOutilDuree::TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) {
    switch (FTypeFormat) {
    case FormatDureeHeuresEtMinutes:
        return TryHeuresEtMinutesEnDuree(AChaine, ADuree);
    case FormatDureeHeuresEtCentiemes:
        return TryHeuresEtCentiemesEnDuree(AChaine, ADuree);
    default:
        return nullptr;
    }
}

QString TOutilDuree::DureeEnHeuresEtMinutes(TypeDuree ADuree) {
    return FormateurHeuresEtMinutes().DureeEnChaine(ADuree);
}

IPtr<IErreur> TOutilDuree::TryHeuresEtMinutesEnDuree(const QString& AChaine, TypeDuree& ADuree) {
    return FormateurHeuresEtMinutes().TryChaineEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnHeuresMinutesSecondes(TypeDuree ADuree) {
    return FormateurHeuresMinutesSecondes().DureeEnChaine(ADuree);
}

QString TOutilDuree::DureeEnHeuresEtCentiemes(TypeDuree ADuree) {
    return FormateurHeuresEtCentiemes().DureeEnChaine(ADuree);
}

IPtr<IErreur> TOutilDuree::TryHeuresEtCentiemesEnDuree(const QString& AChaine, TypeDuree& ADuree) {
    return FormateurHeuresEtCentiemes().TryChaineEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnHeuresEtCentiemesMinimise(TypeDuree ADuree) {
    return FormateurMinimise().DureeEnChaine(ADuree);
}

QString TOutilDuree::DureeMultiplieeEnChaine(TypeDuree ADuree, double AFacteur) {
    return DureeEnChaine(ADuree * AFacteur);
}

QString TOutilDuree::NombreEnChaine(int32_t AUnitesParHeure, double ANombre) {
    return DureeEnChaine(NombreEnDuree(AUnitesParHeure, ANombre));
}

QString TOutilDuree::MinutesEnChaine(int32_t AMinutes) {
    return DureeEnChaine(DureeDepuisNombre(AMinutes, MinutesParJour));
}

int32_t TOutilDuree::ChaineEnMinutes(const QString& AChaine) {
    TypeDuree d;
    if (TryChaineEnDuree(AChaine, d) || d.EstNAN())
        return 0;
    return DureeEnNombreDUnites(d, 60);
}

QString TOutilDuree::MinutesEnHeuresEtMinutes(int32_t AMinutes) {
    return DureeEnHeuresEtMinutes(DureeDepuisNombre(AMinutes, MinutesParJour));
}

QString TOutilDuree::DureeEnChainePourDebogage(TypeDuree ADuree) { return FormateurDebogage().DureeEnChaine(ADuree); }

int32_t TOutilDuree::NombreDUnites(TypeDuree ADuree, TypeDuree AUnite, uint8_t AOptions) {
    const double q = ADuree / AUnite;
    const double r = std::nearbyint(q);
    if (ADuree == AUnite * r)
        return TMethodesMathematique::ReelEnEntier(ArrondiAuPlusProche, r);
    if ((AOptions & AuMoinsUneUnite) && q > 0 && q < 1)
        return 1;
    const bool parExces = (AOptions & ArrondirUnitesParExces) && !(AOptions & ArrondirUnitesParDefaut);
    return TMethodesMathematique::ReelEnEntier(parExces ? ArrondiParExces : ArrondiParDefaut, q);
}

TypeDuree TOutilDuree::ArrondirADesUnites(TypeDuree ADuree, TypeDuree AUnite, uint8_t AOptions) {
    return AUnite * double(NombreDUnites(ADuree, AUnite, AOptions));
}

int32_t TOutilDuree::NombreDUnitesDe(uint32_t ANombre, TypeDuree AUnite, uint8_t AOptions, TypeDuree AUnite2) {
    return NombreDUnites(AUnite * double(ANombre), AUnite2, AOptions);
}

TypeDuree TOutilDuree::Multiplier(TypeDuree ADuree, double AFacteur) { return ADuree * AFacteur; }

int32_t TOutilDuree::Diviser(TypeDuree ADuree1, TypeDuree ADuree2) { return TypeDuree::Div(ADuree1, ADuree2); }

TypeDuree TOutilDuree::NombreEnDuree(int32_t AUnitesParHeure, double ANombre) {
    return TypeDuree(ANombre / (double(AUnitesParHeure) * 24));
}

int32_t TOutilDuree::DureeEnNombreDUnites(TypeDuree ADuree, int32_t AUnitesParHeure) {
    return DureeEnNombre(ADuree, double(AUnitesParHeure) * 24);
}

IPtr<IOutilDuree> OutilDuree() { return ExtensionRequise<IOutilDuree>(QStringLiteral("IOutilDuree")); }

void EnregistrerOutilDuree() {
    IPtr<IOutilDuree> outil(Creer<TOutilDuree>());
    TSingletonDictionnaireExtensions::AjouterExtension(IOutilDuree::IID, outil.get());
}

void RetirerOutilDuree() { TSingletonDictionnaireExtensions::SupprimerExtension(IOutilDuree::IID); }

} // namespace vsm
