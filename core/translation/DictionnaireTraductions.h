#pragma once
// The translation dictionary: every interface text of the language module in
// use, under its name (the resource string's name, letter case ignored) and,
// when a resource-string map gives one, under its (identifier, module) pair.
//
// It is filled from the "CHAINES" resource of the language module (entries
// <chaine cle="name">text</chaine>, UTF-8) and from the resource-string maps
// (the map file named by DefinirNomFichierDRC, and the "DRC" resource of the
// executable). Resource strings of the program are looked up by name through
// it (see HooksTraduction).

#include "core/journal/Traceur.h"
#include "core/modules/Module.h"
#include "core/objects/ClasseFinalisable.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/translation/ChangementDeLangue.h"
#include "core/translation/ModulesRessources.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>
#include <mutex>

namespace vsm {

// "Chaîne de ressource dupliquée <name>"
VSM_EXCEPTION(EChaineRessourceDupliquee, Exception)
// "Installation incorrecte : impossible de charger le module de ressources."
VSM_EXCEPTION(EInstallationLangue, Exception)

struct TTraduction {
    QString FCle;
    int FIdRessource = 0;
    TypeHandleModule FModule = 0;
    QString FValeur;
};

struct TypeCleParIdRessourceEtModule {
    int IdRessource = 0;
    TypeHandleModule Module = 0;
    friend bool operator==(const TypeCleParIdRessourceEtModule& A, const TypeCleParIdRessourceEtModule& B) {
        return A.IdRessource == B.IdRessource && A.Module == B.Module;
    }
};
size_t qHash(const TypeCleParIdRessourceEtModule& ACle, size_t ASeed = 0) noexcept;

struct IPersonnalisationTraductions : IInterface {
    static constexpr TGUID IID = "{5C9A1E37-2D84-4B6F-A0E3-8F71B2C4D695}"_guid;
    // May change the text.
    virtual void PersonnaliserTraduction(QString& AValeur) = 0;
};

class TTableTraductions {
public:
    TTableTraductions() = default;
    TTableTraductions(const TTableTraductions&) = delete;
    TTableTraductions& operator=(const TTableTraductions&) = delete;

    // False, and nothing made, when the name (letter case ignored) is already there.
    bool CreerTraduction(const QString& ANom, int AIdRessource, TypeHandleModule AModule, const QString& AValeur);
    void ModifierTraduction(TTraduction* ATraduction, int AIdRessource, TypeHandleModule AModule);
    TTraduction* ChercherTraduction(const QString& ANom) const;
    TTraduction* ChercherTraduction(int AIdRessource, TypeHandleModule AModule) const;
    int NombreArticles() const { return int(FDictParCle.size()); }
    void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation);

private:
    QHash<QString, std::shared_ptr<TTraduction>> FDictParCle;
    QHash<TypeCleParIdRessourceEtModule, TTraduction*> FDictParIdRessource;
};

struct IDictionnaireTraductions : INotifiableChangementDeLangue {
    static constexpr TGUID IID = "{E2A74C19-8B3D-4D56-9F02-6C1B5E8A3D47}"_guid;
    // "" for an unknown name.
    virtual QString Traduire(const QString& ANom) = 0;
    // "" for an unknown pair.
    virtual QString TraduireRessource(int AIdRessource, TypeHandleModule AModule) = 0;
    virtual void Personnaliser(IPersonnalisationTraductions* APersonnalisation) = 0;
    // A language module is current and carries its locale text.
    virtual bool ModuleDeRessourcesCharge() = 0;
};

class TDictionnaireTraductions : public TObjetInterfacable, public IDictionnaireTraductions {
    VSM_INTERFACES(TObjetInterfacable, IDictionnaireTraductions, INotifiableChangementDeLangue)
public:
    // Loads the texts of the executable's resource module and the maps.
    // ATraceur (may be null) receives the diagnostics.
    explicit TDictionnaireTraductions(const QString& ANomFichierDRC, TCustomTraceur* ATraceur = nullptr);

    bool AvantChangementDeLangue(TypeHandleModule AModule) override;
    void ApresChangementDeLangue(TypeHandleModule AModule) override;
    QString Traduire(const QString& ANom) override;
    QString TraduireRessource(int AIdRessource, TypeHandleModule AModule) override;
    void Personnaliser(IPersonnalisationTraductions* APersonnalisation) override;
    bool ModuleDeRessourcesCharge() override;

    TypeHandleModule ModuleCourant();
    int NombreTraductions();

    // The texts of a module's "CHAINES" resource into the table.
    static void ChargerTextes(TTableTraductions& ATable, TypeHandleModule AModule, TCustomTraceur* ATraceur);
    // The entries of a resource-string map text, for the code module AModule.
    static void AppliquerDRC(TTableTraductions& ATable, const QString& ADRC, TypeHandleModule AModule,
                             bool ADiagnostiquerInconnues, TCustomTraceur* ATraceur);

private:
    void AjouterDRC(TTableTraductions& ATable);

    std::recursive_mutex FSectionCritique;
    TCustomTraceur* FTraceur;
    std::unique_ptr<TTableTraductions> FTable;
    TypeHandleModule FModule = 0;
    std::unique_ptr<TTableTraductions> FTableEnAttente;
    TypeHandleModule FModuleEnAttente = 0;
    QString FNomFichierDRC;
};

class TSingletonDictionnaireTraductions : public TClasseFinalisable {
public:
    // The process's dictionary, made on first request on the main thread;
    // null off the main thread before that, and during its own creation.
    static IPtr<IDictionnaireTraductions> GetDictionnaire();
    static void Finaliser();
    static const TInfoClasseFinalisable Classe;
};

inline IPtr<IDictionnaireTraductions> GetDictionnaire() { return TSingletonDictionnaireTraductions::GetDictionnaire(); }

// The map file read by the dictionaries made afterwards.
void DefinirNomFichierDRC(const QString& ANomFichier);
// The text the program gets for a resource string by identifier.
QString TexteRessourceTraduit(int AIdRessource, TypeHandleModule AModule);
// Raises EInstallationLangue when no language module is in use.
void VerifierInstallationLangue();

// Chains VerifierInstallationLangue after the application's initialisation
// procedure; its finalisation puts the previous procedure back.
extern const TModule ModuleDictionnaireTraductions;

} // namespace vsm
