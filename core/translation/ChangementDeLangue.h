#pragma once
// The choice of the language module and the change of language. "Config.lng"
// in the program's folder names the module of each locale:
//
//   fr-FR=Vesmarin.FRA        a language and country
//   en=Vesmarin.ENU           a language, every country
//   Defaut=Vesmarin.FRA       when no other line applies, and at start-up
//   CheminMiseAJour=http://…/ the folder the current modules are fetched from
//   MenuChangementDeLangue=Visible
//
// A change of language asks every registered object first
// (AvantChangementDeLangue, which may refuse), then attaches the module to the
// program and tells them all (ApresChangementDeLangue).

#include "core/journal/ChainesRessources.h"
#include "core/journal/Traceur.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/translation/ModulesRessources.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// "Fichier Config.lng incorrect"
VSM_EXCEPTION(EConfigLngIncorrect, Exception)

// The locale of the language module's texts ("1036" in the program itself).
inline constexpr TChaineRessource ChangementDeLangue_RS_LocaleModuleDeRessources{
    "ChangementDeLangue_RS_LocaleModuleDeRessources", u"1036"};

struct INotifiableChangementDeLangue : IInterface {
    static constexpr TGUID IID = "{3A6F0D28-94C1-4E7B-B5D2-1E8C7A40F963}"_guid;
    // False refuses the change.
    virtual bool AvantChangementDeLangue(TypeHandleModule AModule) = 0;
    virtual void ApresChangementDeLangue(TypeHandleModule AModule) = 0;
};

// One language module file, loaded on demand.
class TModuleDeRessources {
public:
    TModuleDeRessources(const QString& ANomFichier, TCustomTraceur* ATraceur);
    ~TModuleDeRessources();
    TModuleDeRessources(const TModuleDeRessources&) = delete;
    TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

    // Loads the file on first use (0 when it cannot); with ACedeLaPropriete the
    // caller takes the handle and the next call loads the file again.
    TypeHandleModule Handle(bool ACedeLaPropriete);
    // Makes the module the resource module of every code module of the process.
    void AttacherATousLesModules();
    // Brings the file up to date from the HTTP folder AUrlDossier when its MD5
    // differs from the folder's ".md5". The new content goes to a temporary
    // file beside it and replaces the module only when its digest matches.
    bool MettreAJour(const QString& AUrlDossier);

    const QString& NomFichier() const { return FNomFichier; }

private:
    QString FNomFichier;
    TCustomTraceur* FTraceur;
    TypeHandleModule FDernierHandle = 0;
};

class TChangementDeLangue {
public:
    // The full path of the module for the locale (Windows locale identifier,
    // 0 for the default line); "" when "Config.lng" is missing or empty.
    // Raises EConfigLngIncorrect when no line applies.
    QString NomModulePourLaLocale(uint32_t ALocale, bool AVerifierPresence);
    bool MenuChangementDeLangueAutorise();
    bool ChargerModuleDeRessources(const QString& ANomFichier, TCustomTraceur* ATraceur);

    void AjouterNotifiable(INotifiableChangementDeLangue* ANotifiable);
    // True when that was the last one.
    bool EnleverNotifiable(INotifiableChangementDeLangue* ANotifiable);

    // The text of "Config.lng", read once (Windows-1252).
    QString ContenuConfigLng();
    QString GetCheminMiseAJour();
    // The next request reads "Config.lng" again.
    void OublierConfigLng();

private:
    QList<IPtr<INotifiableChangementDeLangue>> FListeNotifiables;
    QString FCacheConfigLng;
    bool FConfigLngLu = false;
};

// The program's folder, with its trailing separator: the folder of the
// executable unless PoserDossierApplication chose another (tests, packaging).
QString DossierApplication();
void PoserDossierApplication(const QString& ADossier);

// The ISO 639 language name ("fr") or ISO 3166 country name ("FR") of a
// Windows locale identifier; "" for an unknown one.
QString InfoLocale(uint32_t ALocale, bool APays);

TChangementDeLangue& InstanceChangementDeLangue();
void AjouterNotifiableChangementDeLangue(INotifiableChangementDeLangue* ANotifiable);
// Frees the process instance when the list becomes empty.
void EnleverNotifiableChangementDeLangue(INotifiableChangementDeLangue* ANotifiable);
QString NomModulePourLaLocale(uint32_t ALocale, bool AVerifierPresence);
bool ChargerModuleDeRessources(const QString& ANomFichier, TCustomTraceur* ATraceur);
bool ChargerModuleDeRessourcesPourLaLocale(uint32_t ALocale, TCustomTraceur* ATraceur);
bool MenuChangementDeLangueAutorise();
// The ISO 639 name of the language of the texts in use ("fr" for 1036).
QString LangueDuModuleDeRessources();

} // namespace vsm
