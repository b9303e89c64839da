#include "store/net/ListeNetBases.h"

#include "core/containers/Stockage.h"
#include "core/objects/DictionnaireExtensions.h"
#include "store/net/I_PersonnalisationNetBase.h"
#include "store/net/NetBase.h"
#include "store/net/SessionDeTravail.h"
#include "store/xi/BaseXi.h"
#include "store/xi/MajGlobalesTablesXi.h"

#include <QtCore/QFileInfo>

namespace vsm {

namespace {

constexpr const char* NomsEvenements[] = {"ELB_AjoutCreation", "ELB_AjoutManuel", "ELB_Suppression"};

} // namespace

// --- TPublisherListeBases

QStringList TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvenement) {
    return QStringList{QString::fromLatin1(NomsEvenements[AEvenement])};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvenement,
                                                       TypeCoupleBaseXiNetBase& ACouple) {
    Notifier(EvenementListeBases(AEvenement), 0, &ACouple);
}

bool TPublisherListeBases::QuelEvenementListeBases(const QString& ANom, TypeEvenementListeBase& AEvenement) {
    for (int i = 0; i < int(std::size(NomsEvenements)); ++i)
        if (ANom == QLatin1String(NomsEvenements[i])) {
            AEvenement = TypeEvenementListeBase(i);
            return true;
        }
    return false;
}

// --- TListeNetBases

TListeNetBases::TListeNetBases(IPtr<IInstanciateurBase> AInstanciateur, IPtr<IMajGlobalesTablesXi> AMajGlobales)
    : FInstanciateur(std::move(AInstanciateur)), FMajGlobales(std::move(AMajGlobales)) {}

TListeNetBases::~TListeNetBases() {
    for (TypeCoupleBaseXiNetBase& c : FCouples)
        Liberer(c);
}

void TListeNetBases::Liberer(TypeCoupleBaseXiNetBase& ACouple) {
    TypeCoupleBaseXiNetBase couple = ACouple;
    ACouple = TypeCoupleBaseXiNetBase();
    if (couple.NetBase)
        couple.NetBase->Detruire();
    delete couple.BaseXi;
}

TNetBase* TListeNetBases::GetBasePubliee() { return FInstanciateur ? FInstanciateur->GetBasePubliee() : nullptr; }

void TListeNetBases::GetInstanciateur(IPtr<IInstanciateurBase>& AInstanciateur) { AInstanciateur = FInstanciateur; }

TNetBase* TListeNetBases::CreerBase(int32_t ANumero, IInstanciateurBase* AInstanciateur) {
    if (ANumero < 0)
        throw EListError(QStringLiteral("Numéro de base incorrect : %1").arg(ANumero));
    if (EstOccupe(ANumero))
        throw EListError(QStringLiteral("La base numéro %1 est déjà ouverte").arg(ANumero));
    IInstanciateurBase* instanciateur = AInstanciateur ? AInstanciateur : FInstanciateur.get();
    if (!instanciateur)
        throw EListError(QStringLiteral("Aucun instanciateur de base"));
    if (std::size_t(ANumero) >= FCouples.size())
        FCouples.resize(std::size_t(ANumero) + 1);
    TypeCoupleBaseXiNetBase couple;
    instanciateur->CreerBase(ANumero, couple.BaseXi, couple.NetBase);
    FCouples[std::size_t(ANumero)] = couple;
    if (couple.NetBase)
        couple.NetBase->SetBaseXi(couple.BaseXi);
    if (FMajGlobales)
        FMajGlobales->MettreAJour(ANumero, couple.BaseXi);
    FPublisher.NotifierEvenementListeBases(ELB_AjoutCreation, FCouples[std::size_t(ANumero)]);
    return couple.NetBase;
}

TNetBase* TListeNetBases::GetNetBase(int32_t ANumero) {
    return ANumero >= 0 && std::size_t(ANumero) < FCouples.size() ? FCouples[std::size_t(ANumero)].NetBase : nullptr;
}

TBaseXi* TListeNetBases::GetBaseXi(int32_t ANumero) {
    return ANumero >= 0 && std::size_t(ANumero) < FCouples.size() ? FCouples[std::size_t(ANumero)].BaseXi : nullptr;
}

void TListeNetBases::SupprimerBase(int32_t ANumero) {
    if (!EstOccupe(ANumero))
        return;
    if (FMajGlobales)
        FMajGlobales->MettreAJour(ANumero, nullptr);
    TypeCoupleBaseXiNetBase couple = FCouples[std::size_t(ANumero)];
    FPublisher.NotifierEvenementListeBases(ELB_Suppression, couple);
    Liberer(FCouples[std::size_t(ANumero)]);
}

int32_t TListeNetBases::NumeroDe(TNetBase* ANetBase) {
    if (!ANetBase)
        return -1;
    for (std::size_t i = 0; i < FCouples.size(); ++i)
        if (FCouples[i].NetBase == ANetBase)
            return int32_t(i);
    return -1;
}

bool TListeNetBases::EstOccupe(int32_t ANumero) { return GetNetBase(ANumero) != nullptr; }

TNetBase* TListeNetBases::BaseChargee(int32_t ANumero) {
    TNetBase* base = GetNetBase(ANumero);
    return base && base->EstChargee() ? base : nullptr;
}

bool TListeNetBases::EstBaseChargee(int32_t ANumero) { return BaseChargee(ANumero) != nullptr; }

bool TListeNetBases::EstBaseModifiee(int32_t ANumero) {
    TNetBase* base = GetNetBase(ANumero);
    return base && base->SessionDeTravail() && base->SessionDeTravail()->EstActive();
}

void TListeNetBases::NomFichierBase(int32_t ANumero, QString& ANom) {
    TNetBase* base = BaseChargee(ANumero);
    ANom = base ? QFileInfo(base->NomFichier()).fileName() : QString();
}

void TListeNetBases::NomAffichageBase(int32_t ANumero, QString& ANom) {
    TNetBase* base = BaseChargee(ANumero);
    ANom = base ? base->NomBase() : QString();
}

void TListeNetBases::DossierBase(int32_t ANumero, QString& ADossier) {
    TNetBase* base = BaseChargee(ANumero);
    if (!base) {
        ADossier.clear();
        return;
    }
    const QString chemin = base->NomFichier();
    const int separateur = int(qMax(chemin.lastIndexOf(u'/'), chemin.lastIndexOf(u'\\')));
    ADossier = chemin.left(separateur + 1);
}

int32_t TListeNetBases::PremierNumeroLibre() {
    for (std::size_t i = 0; i < FCouples.size(); ++i)
        if (!FCouples[i].NetBase)
            return int32_t(i);
    return int32_t(FCouples.size());
}

void TListeNetBases::Vider() {
    for (TypeCoupleBaseXiNetBase& c : FCouples)
        Liberer(c);
    FCouples.clear();
}

// --- Global access

IPtr<IListeNetBases> GetListeNetBases() { return Extension<IListeNetBases>(); }

TNetBase* GetNetBase(int32_t ANumero) {
    IPtr<IListeNetBases> l = GetListeNetBases();
    return l ? l->GetNetBase(ANumero) : nullptr;
}

TNetBase* GetNetBaseCourante() { return GetNetBase(int32_t(BaseCourante())); }

TBaseXi* GetBaseXi(int32_t ANumero) {
    IPtr<IListeNetBases> l = GetListeNetBases();
    return l ? l->GetBaseXi(ANumero) : nullptr;
}

TBaseXi* GetBaseXiCourante() { return GetBaseXi(int32_t(BaseCourante())); }

void SupprimerBase(int32_t ANumero) {
    if (IPtr<IListeNetBases> l = GetListeNetBases())
        l->SupprimerBase(ANumero);
}

bool EstBaseOccupee(int32_t ANumero) {
    IPtr<IListeNetBases> l = GetListeNetBases();
    return l && l->EstOccupe(ANumero);
}

bool EstBaseChargee(int32_t ANumero) {
    IPtr<IListeNetBases> l = GetListeNetBases();
    return l && l->EstBaseChargee(ANumero);
}

bool EstBaseModifiee(int32_t ANumero) {
    IPtr<IListeNetBases> l = GetListeNetBases();
    return l && l->EstBaseModifiee(ANumero);
}

void NomFichierBase(int32_t ANumero, QString& ANom) {
    ANom.clear();
    if (IPtr<IListeNetBases> l = GetListeNetBases())
        l->NomFichierBase(ANumero, ANom);
}

void NomAffichageBase(int32_t ANumero, QString& ANom) {
    ANom.clear();
    if (IPtr<IListeNetBases> l = GetListeNetBases())
        l->NomAffichageBase(ANumero, ANom);
}

void DossierBase(int32_t ANumero, QString& ADossier) {
    ADossier.clear();
    if (IPtr<IListeNetBases> l = GetListeNetBases())
        l->DossierBase(ANumero, ADossier);
}

int32_t PremierNumeroLibre() {
    IPtr<IListeNetBases> l = GetListeNetBases();
    return l ? l->PremierNumeroLibre() : 0;
}

} // namespace vsm
