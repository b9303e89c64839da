#include "store/xi/ExceptionsNet.h"

#include <QtCore/QString>

#include <atomic>

namespace vsm {

namespace {

std::atomic<QString (*)()> gNomProduit{nullptr};
std::atomic<QString (*)(const TypeVersion&)> gTexteVersion{nullptr};

QString NomProduit() {
    const auto f = gNomProduit.load();
    return f ? f() : QString();
}

QString TexteVersion(const TypeVersion& AVersion) {
    const auto f = gTexteVersion.load();
    return f ? f(AVersion) : AVersion.EnChaine();
}

} // namespace

void PoserInformationsProduitXi(const TypeInformationsProduitXi& AInformations) {
    gNomProduit.store(AInformations.NomProduit);
    gTexteVersion.store(AInformations.TexteVersion);
}

EExceptionAbandonLecture::EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IPtr<IResultat> AErreur)
    : EExceptionNet(std::move(AErreur)), FCause(ACause) {}

void EExceptionAbandonLecture::AffecterMessageEtTitre(const QString& AMessage, const QString& ATitre) {
    SetMessage(AMessage);
    FTitre = ATitre;
}

void EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause() {
    if (FCause == ResterSilencieux || (FCause == CausePreRenseignee && !Message().isEmpty()))
        return;
    FTitre = QStringLiteral("Lecture de la base impossible");
    SetMessage(QStringLiteral("Lecture de ce fichier de données impossible !"));
}

EExceptionAbandonLectureVersionUlterieure::EExceptionAbandonLectureVersionUlterieure(const TypeVersion& AVersionLue,
                                                                                     IPtr<IResultat> AErreur,
                                                                                     bool ACommandeMAJ,
                                                                                     const QString& AURLSiteWeb)
    : EExceptionAbandonLecture(VersionUlterieure, std::move(AErreur)), FVersionLue(AVersionLue),
      FURLSiteWeb(AURLSiteWeb), FCommandeMAJ(ACommandeMAJ) {}

void EExceptionAbandonLectureVersionUlterieure::DeterminerMessageEtTitreSelonCause() {
    const QString produit = NomProduit();
    SetTitre(QStringLiteral("Mettez à jour %1 !").arg(produit));
    QString message = QStringLiteral("Pour pouvoir ouvrir cette base, vous devez installer la dernière version de") +
                      QLatin1Char(' ') + TexteVersion(FVersionLue);
    if (!FCommandeMAJ)
        message += QStringLiteral(" (%1)").arg(FURLSiteWeb);
    else
        message += QStringLiteral(" (%1 > %2)")
                       .arg(QStringLiteral("Assistance"), QStringLiteral("Mettre à jour %1").arg(produit));
    SetMessage(message);
}

} // namespace vsm
