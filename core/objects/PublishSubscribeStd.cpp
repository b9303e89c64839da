#include "core/objects/PublishSubscribeStd.h"

namespace vsm {

namespace {
// The argument of the blocking signals, which carry nothing.
int gArgumentBlocage = 0;

const QStringList& CheminApi() {
    static const QStringList chemin{cEvtApi};
    return chemin;
}

// Element AIndex of a received path, or null when the path stops before it.
const QString* Element(const QStringList& AEvenement, int AHaut, int AIndex) {
    return AIndex <= AHaut && AIndex < AEvenement.size() ? &AEvenement[AIndex] : nullptr;
}

TypeOperation OperationDe(const QString* AElement) {
    return AElement ? TPublisherStd::QuelleOperation(*AElement) : cNotifGenerique;
}

uint32_t ArticleDe(const QString* AElement) { return AElement ? TPublisherStd::QuelArticle(*AElement) : 0; }
} // namespace

void TPublisherStd::InhiberEvenementsBase() { ActivationEvenement(CheminApi(), 0, false); }

void TPublisherStd::DesinhiberEvenementsBase() { ActivationEvenement(CheminApi(), 0, true); }

QStringList TPublisherStd::EvenementApi(const QString& AObjetRef, TypeOperation AOperation, uint32_t AIdentifiant) {
    QStringList chemin{cEvtApi, AObjetRef};
    if (AOperation != cNotifGenerique || AIdentifiant != 0)
        chemin.append(NomTypeOperation(AOperation));
    if (AIdentifiant != 0)
        chemin.append(QString::number(AIdentifiant));
    return chemin;
}

QStringList TPublisherStd::EvenementApi(const QStringList& AElements) {
    QStringList chemin{cEvtApi};
    chemin.append(AElements);
    return chemin;
}

void TPublisherStd::NotifierApi(const QString& AObjetRef, TypeOperation AOperation, void* AArg, uint32_t AIdentifiant) {
    if (EstInactif())
        return;
    const QStringList chemin = EvenementApi(AObjetRef, AOperation, AIdentifiant);
    Notifier(chemin, int(chemin.size()) - 1, AArg);
}

TypeOperation TPublisherStd::QuelleOperation(const QString& AElement) {
    for (int i = 0; i < cNbTypeOperation; ++i)
        if (AElement == NomTypeOperation(TypeOperation(i)))
            return TypeOperation(i);
    return cNotifGenerique;
}

uint32_t TPublisherStd::QuelArticle(const QString& AElement) {
    if (AElement.isEmpty())
        return 0;
    for (const QChar c : AElement)
        if (c < u'0' || c > u'9')
            return 0;
    bool ok = false;
    const uint32_t numero = AElement.toUInt(&ok, 10);
    return ok ? numero : 0;
}

uint32_t TPublisherStd::Article(const QStringList& AEvenement, int AHaut) {
    return ArticleDe(Element(AEvenement, AHaut, 0));
}

TypeOperation TPublisherStd::OpEtArticle(const QStringList& AEvenement, int AHaut, uint32_t& AArticle) {
    AArticle = ArticleDe(Element(AEvenement, AHaut, 1));
    return OperationDe(Element(AEvenement, AHaut, 0));
}

TypeOperation TPublisherStd::NetXiOpEtArticle(const QStringList& AEvenement, int AHaut, uint32_t& AArticle,
                                              QString& ANom) {
    const QString* nom = Element(AEvenement, AHaut, 0);
    ANom = nom ? *nom : QString();
    AArticle = ArticleDe(Element(AEvenement, AHaut, 2));
    return OperationDe(Element(AEvenement, AHaut, 1));
}

TypeOperation TPublisherStd::OpEtParametre(const QStringList& AEvenement, int AHaut, QString& AParametre) {
    const QString* parametre = Element(AEvenement, AHaut, 1);
    AParametre = parametre ? *parametre : QString();
    return OperationDe(Element(AEvenement, AHaut, 0));
}

void TPublisherStd::InhiberAffichage() {
    if (FCompteurInhibationAffichage++ == 0)
        ActivationEvenement(CheminApi(), 0, false);
}

void TPublisherStd::DesinhiberAffichage() {
    if (FCompteurInhibationAffichage <= 0)
        return;
    if (--FCompteurInhibationAffichage == 0)
        ActivationEvenement(CheminApi(), 0, true);
}

void TPublisherStd::BloquerApi() {
    if (EstInactif())
        return;
    if (FCompteurBlocageApi++ == 0)
        Notifier(QStringList{cEvtMono, cEvtOn}, 1, &gArgumentBlocage);
}

void TPublisherStd::DebloquerApi() {
    if (EstInactif() || FCompteurBlocageApi < 1)
        return;
    if (--FCompteurBlocageApi == 0)
        Notifier(QStringList{cEvtMono, cEvtOff}, 1, &gArgumentBlocage);
}

} // namespace vsm
