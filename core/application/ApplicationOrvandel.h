#pragma once
// The root application class and its run template. One application object per
// process: the command-line step, Initialiser and Preparer, the message loop
// that feeds the application services whenever the queue is empty, then
// Finaliser. EAbort during start-up ends the run quietly; any other exception
// is shown and ends it; Finaliser runs in both cases and nothing escapes
// Executer. Each level below overrides the virtual steps and calls the
// inherited one. Main thread only.

#include "core/application/ApplicationPlateforme.h"
#include "core/invocation/InvocateurMultiple.h"
#include "core/journal/ChainesRessources.h"
#include "core/modules/Module.h"
#include "core/objects/ClasseFinalisable.h"
#include "core/objects/I_MessageSimple.h"
#include "core/objects/ObjetInterfacable.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace vsm {

constexpr TChaineRessource RS_ApplicationNonInitialisee{"RS_ApplicationNonInitialisee",
                                                        u"Orvandel : Application non initialisée"};
constexpr TChaineRessource RS_InstallationServiceReussie{
    "RS_InstallationServiceReussie",
    u"Au prochain démarrage de l'ordinateur %s sera exécuté comme un service Windows."};
constexpr TChaineRessource RS_DesinstallationServiceReussie{
    "RS_DesinstallationServiceReussie",
    u"Au prochain démarrage de l'ordinateur %s ne sera plus exécuté comme un service Windows."};
constexpr TChaineRessource RS_RenouvelerOperation{"RS_RenouvelerOperation",
                                                  u"Veuillez renouveler l'opération plus tard."};

// The closing notification.
using TNotifFermetureApplication = TEvenement<void()>;
// The first-message notification: (sender).
using TNotifPremierMessage = TEvenement<void(void* ASender)>;

// What the run template asks of services written above it. Each is optional:
// without the information service, the display name is the executable's name
// and the version "0".
struct TCrochetsApplication {
    // The application's display name and its version's first number.
    std::function<QString()> NomAffiche;
    std::function<QString()> PremierNumeroVersion;
    // The peer manager of the common level, registered and removed (the
    // process-wide manager when not set).
    std::function<void()> EnregistrerGestionnaireInterlocuteurs;
    std::function<void()> RetirerGestionnaireInterlocuteurs;
    // The bottom message handler of the graphical level (the skinned box).
    std::function<IPtr<IGestionMessageSimple>()> CreerGestionMessageSimple;
    // Shows an error in a wait window: (caption, title, message).
    std::function<void(const QString&, const QString&, const QString&)> AfficherErreurPatience;
    // The maker's machine-wide data folder, created when missing.
    std::function<QString()> DossierMachine;
    // Runs the administrative configuration that gives the user write rights
    // on the folder.
    std::function<void(const QString&)> CorrigerDroitsDossier;
};
TCrochetsApplication& CrochetsApplication();

class TApplicationOrvandel : public TObjetInterfacable {
public:
    TApplicationOrvandel();
    // Forgets itself as the current application when it is.
    ~TApplicationOrvandel() override;

    virtual void ApresCreation();
    // The message alone in the plain message box.
    virtual void AfficherErreur(const QString& ATitre, const QString& AMessage);
    // True ends the run at once.
    virtual bool TraiterLigneDeCommande();
    virtual void CreerFiche(const std::function<TComposant*()>& AFabrique, TComposant** AReference);
    virtual void Executer();
    virtual void Initialiser();
    virtual void Preparer();
    virtual void Finaliser();
    virtual void BoucleMessages();
    virtual void InstallerServiceWindows();
    virtual void InstallerServiceWindowsNomme(const QString& ANomApplication);
    virtual void DesinstallerServiceWindows();

    // The application's event hub: one shared invoker per event type.
    TGestionnaireInvocateursMultiples& InvocateursMultiples() { return *FInvocateursMultiples; }
    // Fired once per run of the loop, after the first message was handled.
    IInvocateurMultiple<TNotifPremierMessage>* SurPremierMessage() { return FSurPremierMessage.get(); }
    // Fired once, in the outermost Finaliser, before the forms are destroyed.
    IPtr<IInvocateurMultiple<TNotifFermetureApplication>> NotificationFermeture();
    TIdleEvent& TraitementInactivite() { return FTraitementInactivite; }
    void SetTraitementInactivite(const TIdleEvent& AEvenement) { FTraitementInactivite = AEvenement; }

    // The process's service object's description.
    QString IdentifiantService() const;
    void SetIdentifiantService(const QString& AValeur);
    QString TitreService() const;
    void SetTitreService(const QString& AValeur);
    QString DescriptionService() const;
    void SetDescriptionService(const QString& AValeur);
    QStringList ParametresService() const;
    void SetParametresService(const QStringList& AValeur);
    QString GroupeService() const;
    void SetGroupeService(const QString& AValeur);

    void InstallerServiceEtInformer(const QString& ANomApplication);
    void DesinstallerServiceEtInformer(const QString& ANomApplication);
    // Shown as information unless the switch "install" (or "uninstall") is given.
    void InformerInstallation(const QString& AMessage);
    void InformerDesinstallation(const QString& AMessage);

    // "<temporary folder>/Orvandel/<program>-<version>-<class>/", created when missing.
    QString RepertoireTemporaire();
    void SurInactivite(void* ASender, bool& ADone);

    const QString& NomExecutable() const { return FNomExecutable; }
    int32_t NiveauInitialisation() const { return FNiveauInitialisation; }
    // The application's display name (information service, else the executable's name).
    QString NomAffiche() const;

protected:
    // The main-window hook: marks the session's end as handled.
    bool SurMessageFenetre(uint32_t AMessage);
    // Shows a message through the entry point as an error or an information.
    static void MontrerErreur(const QString& AMessage, const QString& ATitre = QString());
    static void MontrerInformation(const QString& AMessage, const QString& ATitre = QString());

private:
    QString FNomExecutable;
    int32_t FNiveauInitialisation = 0;
    IPtr<IInvocateurMultiple<TNotifPremierMessage>> FSurPremierMessage;
    TIdleEvent FOnIdlePrecedent;
    TIdleEvent FTraitementInactivite;
    std::unique_ptr<TGestionnaireInvocateursMultiples> FInvocateursMultiples;
};

// Holds the current application object (the first one registered).
class TInstanceApplicationOrvandel : public TClasseNonInstanciable {
public:
    static void DefinirInstance(TApplicationOrvandel* AApplication);
    // Raises "Orvandel : Application non initialisée" when none is registered.
    static TApplicationOrvandel* Instance();
    static bool Existe();
    // Frees the registered object and forgets it (the module's finalisation).
    static void Finaliser();
    // Forgets AApplication when it is the registered one (its destructor).
    static void Oublier(TApplicationOrvandel* AApplication);
};

TApplicationOrvandel* ApplicationCourante();
void DefinirApplicationCourante(TApplicationOrvandel* AApplication);

extern const TModule ModuleApplicationOrvandel;

} // namespace vsm
