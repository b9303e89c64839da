#include "core/meta/ListeMetaInfo.h"

#include <QtCore/QUuid>
#include <mutex>

namespace vsm {

namespace {

std::recursive_mutex& Verrou() {
    static std::recursive_mutex verrou;
    return verrou;
}

TListeMetaInfo* gListe = nullptr;

// Called with the lock held.
TListeMetaInfo& Liste() {
    if (!gListe) {
        gListe = new TListeMetaInfo;
        TClasseFinalisable::InscrireFinalisation(&TSingletonMetaInfo::Classe);
    }
    return *gListe;
}

TGUID NouveauGuid() {
    QUuid u = QUuid::createUuid();
    TGUID g;
    g.D1 = u.data1;
    g.D2 = u.data2;
    g.D3 = u.data3;
    for (int i = 0; i < 8; ++i)
        g.D4[i] = u.data4[i];
    return g;
}

} // namespace

TMetaInfo::TMetaInfo(const TGUID& AGuid, bool AGuidValide, const QString& ANom)
    : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidValide(AGuidValide), FNom(ANom) {}

IPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() { return TSingletonMetaInfo::GetMetaInfoClasse(&ClasseTMetaInfo); }

TMetaInfoClasse::TMetaInfoClasse(const TClassInfo* AClasse, IPtr<IMetaInfoClasse> AParent)
    : TMetaInfo(TGUID{}, false, QString::fromUtf8(AClasse->Nom).toUpper()), FClasse(AClasse),
      FParent(std::move(AParent)) {}

IPtr<IMetaInfoClasse> TMetaInfoClasse::GetMetaInfoClasse() {
    return TSingletonMetaInfo::GetMetaInfoClasse(&ClasseTMetaInfoClasse);
}

TListeMetaInfo::TListeMetaInfo() = default;

TListeMetaInfo::~TListeMetaInfo() {
    FAssocClasse.clear();
    FAssocGuidInterface.clear();
    FAssocStringInterface.clear();
}

void TListeMetaInfo::AjouterNom(const QString& ANom, const IPtr<IMetaInfo>& AMetaInfo) {
    FAssocStringInterface[ANom.toUpper()].push_back(AMetaInfo);
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const QString& ANom, const QStringList& AAlias) {
    auto it = FAssocGuidInterface.find(AGuid);
    if (it != FAssocGuidInterface.end())
        return it->second;
    IPtr<IMetaInfo> entree(Creer<TMetaInfo>(AGuid, true, ANom));
    FAssocGuidInterface.emplace(AGuid, entree);
    AjouterNom(ANom, entree);
    for (const QString& alias : AAlias)
        AjouterNom(alias, entree);
    return entree;
}

IPtr<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(const TClassInfo* AClasse) {
    if (!AClasse)
        return nullptr;
    auto it = FAssocClasse.find(AClasse);
    if (it != FAssocClasse.end())
        return it->second;
    IPtr<IMetaInfoClasse> parent = GetMetaInfoClasse(AClasse->Parent);
    IPtr<IMetaInfoClasse> entree(Creer<TMetaInfoClasse>(AClasse, parent));
    AjouterNom(entree->GetNom(), IPtr<IMetaInfo>(entree));
    FAssocClasse.emplace(AClasse, entree);
    return entree;
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const QString& ANom) {
    auto it = FAssocStringInterface.find(ANom.toUpper());
    if (it == FAssocStringInterface.end() || it->second.size() != 1)
        return nullptr;
    return it->second.front();
}

TGUID TListeMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) {
    IPtr<ICacheGuid> cache = Supports<ICacheGuid>(AMetaInfo);
    if (!cache)
        return TGUID{};
    if (cache->GuidValide())
        return cache->GetGuid();
    TGUID g = NouveauGuid();
    FAssocGuidInterface.emplace(g, IPtr<IMetaInfo>(AMetaInfo));
    cache->SetGuid(g);
    cache->SetGuidValide(true);
    return g;
}

const TInfoClasseFinalisable TSingletonMetaInfo::Classe = {"TSingletonMetaInfo", &TSingletonMetaInfo::Finaliser};

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const QString& ANom, const QStringList& AAlias) {
    std::lock_guard<std::recursive_mutex> v(Verrou());
    return Liste().GetMetaInfo(AGuid, ANom, AAlias);
}

IPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(const TClassInfo* AClasse) {
    std::lock_guard<std::recursive_mutex> v(Verrou());
    return Liste().GetMetaInfoClasse(AClasse);
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const QString& ANom) {
    std::lock_guard<std::recursive_mutex> v(Verrou());
    return Liste().GetMetaInfoParNom(ANom);
}

TGUID TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) {
    std::lock_guard<std::recursive_mutex> v(Verrou());
    return Liste().GetGuidMetaInfo(AMetaInfo);
}

void TSingletonMetaInfo::EntrerSectionCritique() { Verrou().lock(); }
void TSingletonMetaInfo::SortirSectionCritique() { Verrou().unlock(); }
// The lock is a function-local static: it lives until the process ends, nothing to retire.
void TSingletonMetaInfo::FinaliserSectionCritique() {}

void TSingletonMetaInfo::Finaliser() {
    std::lock_guard<std::recursive_mutex> v(Verrou());
    TListeMetaInfo* liste = gListe;
    gListe = nullptr;
    delete liste;
    FinaliserSectionCritique();
}

} // namespace vsm
