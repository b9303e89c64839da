#include "core/translation/ModulesRessources.h"

#include <QtCore/QFile>
#include <QtCore/QHash>

#include <mutex>

namespace vsm {

namespace {

struct TModuleDeDonnees {
    QString NomFichier;
    QByteArray Chaines;
    int References = 0;
};

struct TRegistreModules {
    std::mutex Verrou;
    QHash<TypeHandleModule, TModuleDeDonnees> Donnees;
    TypeHandleModule Suivant = 0x1000;
    TypeHandleModule RessourcesExecutable = 0;
};

TRegistreModules& Registre() {
    static TRegistreModules registre;
    return registre;
}

constexpr TypeHandleModule HandleExecutable = 1;

} // namespace

TypeHandleModule HInstance() { return HandleExecutable; }

TypeHandleModule ChargerModuleDeDonnees(const QString& ANomFichier) {
    QFile f(ANomFichier);
    if (ANomFichier.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() > TailleMaxModuleDeRessources)
        return 0;
    TModuleDeDonnees module;
    module.NomFichier = ANomFichier;
    module.Chaines = f.read(TailleMaxModuleDeRessources + 1);
    if (module.Chaines.size() > TailleMaxModuleDeRessources)
        return 0;
    module.References = 1;
    TRegistreModules& r = Registre();
    std::lock_guard<std::mutex> garde(r.Verrou);
    const TypeHandleModule handle = r.Suivant++;
    r.Donnees.insert(handle, module);
    return handle;
}

void LibererModule(TypeHandleModule AModule) {
    TRegistreModules& r = Registre();
    std::lock_guard<std::mutex> garde(r.Verrou);
    auto it = r.Donnees.find(AModule);
    if (it != r.Donnees.end() && --it->References <= 0)
        r.Donnees.erase(it);
}

bool RessourceDuModule(TypeHandleModule AModule, const QString& ANom, QByteArray& AOctets) {
    if (AModule == HandleExecutable) {
        QFile f(QStringLiteral(":/RCDATA/") + ANom);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        AOctets = f.readAll();
        return true;
    }
    TRegistreModules& r = Registre();
    std::lock_guard<std::mutex> garde(r.Verrou);
    auto it = r.Donnees.constFind(AModule);
    if (it == r.Donnees.constEnd() || ANom != QLatin1String("CHAINES"))
        return false;
    AOctets = it->Chaines;
    return true;
}

QString NomFichierModule(TypeHandleModule AModule) {
    if (AModule == HandleExecutable)
        return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    TRegistreModules& r = Registre();
    std::lock_guard<std::mutex> garde(r.Verrou);
    auto it = r.Donnees.constFind(AModule);
    return it == r.Donnees.constEnd() ? QString() : it->NomFichier;
}

QList<TypeHandleModule> ModulesDuProcessus() { return {HandleExecutable}; }

TypeHandleModule ModuleDeRessources(TypeHandleModule AModule) {
    TRegistreModules& r = Registre();
    std::lock_guard<std::mutex> garde(r.Verrou);
    if (AModule == HandleExecutable && r.RessourcesExecutable)
        return r.RessourcesExecutable;
    return AModule;
}

void PoserModuleDeRessources(TypeHandleModule AModule, TypeHandleModule ARessources) {
    if (AModule != HandleExecutable)
        return;
    TRegistreModules& r = Registre();
    std::lock_guard<std::mutex> garde(r.Verrou);
    r.RessourcesExecutable = ARessources;
}

} // namespace vsm
