#pragma once
// The process-wide meta-information registry.

#include "core/meta/MetaInfo.h"
#include "core/meta/TypeInfo.h"
#include "core/objects/ClasseFinalisable.h"

#include <QtCore/QStringList>
#include <unordered_map>
#include <vector>

namespace vsm {

inline constexpr TClassInfo ClasseTMetaInfo{"TMetaInfo", &ClasseTObjetInterfacableExtensible};
inline constexpr TClassInfo ClasseTMetaInfoClasse{"TMetaInfoClasse", &ClasseTMetaInfo};

class TMetaInfo : public TObjetInterfacableExtensible, public ICacheGuid, public IAvecMetaInfoClasse, public IMetaInfo {
    VSM_INTERFACES(TObjetInterfacableExtensible, ICacheGuid, IAvecMetaInfoClasse, IMetaInfo)
public:
    TMetaInfo(const TGUID& AGuid, bool AGuidValide, const QString& ANom);

    bool AjouterExtension(const TGUID& AIID, IAvecConteneur* AExtension) override {
        return TObjetInterfacableExtensible::AjouterExtension(AIID, AExtension);
    }
    QString GetNom() override { return FNom; }
    bool GuidValide() override { return FGuidValide; }
    TGUID GetGuid() override { return FGuid; }
    void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
    void SetGuidValide(bool AValeur) override { FGuidValide = AValeur; }
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

protected:
    TGUID FGuid;
    bool FGuidValide;
    QString FNom;
};

class TMetaInfoClasse : public TMetaInfo, public IMetaInfoClasse {
    VSM_INTERFACES(TMetaInfo, IMetaInfoClasse)
public:
    // The name is the class name in upper case; no GUID until one is asked for.
    TMetaInfoClasse(const TClassInfo* AClasse, IPtr<IMetaInfoClasse> AParent);

    bool AjouterExtension(const TGUID& AIID, IAvecConteneur* AExtension) override {
        return TMetaInfo::AjouterExtension(AIID, AExtension);
    }
    QString GetNom() override { return TMetaInfo::GetNom(); }
    const TClassInfo* GetClasse() override { return FClasse; }
    IPtr<IMetaInfoClasse> GetParent() override { return FParent; }
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

private:
    const TClassInfo* FClasse;
    IPtr<IMetaInfoClasse> FParent;
};

class TListeMetaInfo {
public:
    TListeMetaInfo();
    ~TListeMetaInfo();
    TListeMetaInfo(const TListeMetaInfo&) = delete;
    TListeMetaInfo& operator=(const TListeMetaInfo&) = delete;

    IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const QString& ANom, const QStringList& AAlias);
    IPtr<IMetaInfoClasse> GetMetaInfoClasse(const TClassInfo* AClasse);
    // Null when no entry, or several, bear the name.
    IPtr<IMetaInfo> GetMetaInfoParNom(const QString& ANom);
    TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);

private:
    void AjouterNom(const QString& ANom, const IPtr<IMetaInfo>& AMetaInfo);

    std::unordered_map<QString, std::vector<IPtr<IMetaInfo>>> FAssocStringInterface;
    std::unordered_map<TGUID, IPtr<IMetaInfo>, TGUIDHash> FAssocGuidInterface;
    // Entries by class identity: the same answer as a walk of the name list, without the upper-casing.
    std::unordered_map<const TClassInfo*, IPtr<IMetaInfoClasse>> FAssocClasse;
};

// Class-level access to the one registry, created on first use and destroyed
// by class finalisation at program end.
class TSingletonMetaInfo : public TClasseFinalisable {
public:
    static IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const QString& ANom, const QStringList& AAlias = {});
    static IPtr<IMetaInfoClasse> GetMetaInfoClasse(const TClassInfo* AClasse);
    static IPtr<IMetaInfo> GetMetaInfoParNom(const QString& ANom);
    static TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);

    // The process-wide lock around reading and writing entries and creating
    // objects from them. Reentrant on one thread.
    static void EntrerSectionCritique();
    static void SortirSectionCritique();
    static void FinaliserSectionCritique();

    static void Finaliser();
    static const TInfoClasseFinalisable Classe;
};

// Holds the meta-information lock for a scope.
class TVerrouMetaInfo {
public:
    TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
    ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
    TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
    TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

} // namespace vsm
