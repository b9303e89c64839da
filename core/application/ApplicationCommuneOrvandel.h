#pragma once
// The common level of the application: refuses an unsupported system or XML
// library, registers the peer manager and the default commit mode, carries
// out the service administration asked on the command line (then the run
// ends), guards against a second instance and answers the exclusive-mode
// queries.

#include "core/application/ApplicationDBOrvandel.h"

#include <QtCore/QStringList>

namespace vsm {

constexpr TChaineRessource RS_ParametreManquant{"RS_ParametreManquant", u"Paramètre \"%s\" manquant"};
constexpr TChaineRessource RS_WindowsXPSP3{"RS_WindowsXPSP3",
                                           u"Ce programme nécessite au minimum Windows XP Service Pack 3"};
constexpr TChaineRessource RS_WindowsXP64SP2{"RS_WindowsXP64SP2",
                                             u"Ce programme nécessite au minimum Windows XP 64 bits Service Pack 2"};
constexpr TChaineRessource RS_Windows2003SP2{"RS_Windows2003SP2",
                                             u"Ce programme nécessite au minimum Windows 2003 serveur Service Pack 2"};
constexpr TChaineRessource RS_AdresseAideVersionWindows{"RS_AdresseAideVersionWindows",
                                                        u"https://www.orvandel.fr/redirect.php?lg=fr&page=W-SP3"};
constexpr TChaineRessource RS_MSXMLIntrouvable{"RS_MSXMLIntrouvable",
                                               u"Microsoft XML Core Services (MSXML) est introuvable ou trop ancien."};
constexpr TChaineRessource RS_MSXMLMisesAJour{
    "RS_MSXMLMisesAJour", u"Veuillez effectuer les mises à jour Windows, y compris les mises à jour facultatives, ou "
                          u"téléchargez une version plus récente de MSXML depuis "};
constexpr TChaineRessource RS_AdresseMSXML{"RS_AdresseMSXML", u"https://www.microsoft.com/download"};
constexpr TChaineRessource RS_InstanceUnique{"RS_InstanceUnique",
                                             u"Cette application ne peut être lancée qu'une seule fois sur ce poste."};
constexpr TChaineRessource RS_InstancesMax{"RS_InstancesMax",
                                           u"Cette application ne peut être lancée que %d fois sur ce poste."};
constexpr TChaineRessource RS_ErreurBaseDeDonnees{"RS_ErreurBaseDeDonnees", u"Erreur Base de données"};

// The version of the operating system as the version check reads it.
struct TVersionSysteme {
    uint32_t Majeure = 0;
    uint32_t Mineure = 0;
    QString ServicePack;
    bool PosteDeTravail = true;
};

class TApplicationCommuneOrvandel : public TApplicationDBOrvandel {
public:
    bool TraiterLigneDeCommande() override;
    void Initialiser() override;
    void Preparer() override;
    void Finaliser() override;
    // "Erreur Base de données" with the error's formatted text.
    void SurErreurService(IErreur* AErreur) override;
    void InstallerServiceWindows() override;
    void DesinstallerServiceWindows() override;

    virtual void VerifierVersionWindows();
    virtual void VerifierMSXML();
    virtual bool EtatModeExclusif(int32_t AGenre);
    virtual bool DemanderModeExclusif(bool AActiver, int32_t AValeur, bool AOption);
    virtual bool DemanderModeExclusifEtendu(bool AActiver, int32_t AValeur1, int32_t AValeur2, int32_t AValeur3,
                                            bool AOption);
    virtual void ChangerEtatFenetre(bool AValeur);

    // Raises when this process cannot take one of the ANombre instance slots.
    void VerifierInstanceUnique(bool AAvecMessage, const QString& ANom, int32_t ANombre, const QString& AClasse);
    // Raises "Paramètre "<ANom>" manquant" when ACondition holds.
    static void ExigerParametre(bool ACondition, const QString& ANom);
    void DesinstallerServicesParCritere(const QString& ACritereTitre);

    // The refusal message for that system version; empty when it is supported.
    static QString MessageVersionWindows(const TVersionSysteme& AVersion);
    // The arguments of the administrator relaunch that installs or removes the
    // service: one element per argument, values never quoted into a text.
    QStringList ArgumentsRelance(bool AInstallation) const;

protected:
    // The system version; false when it cannot be read (no check then). This
    // platform has no such versions: false.
    virtual bool LireVersionSysteme(TVersionSysteme& AVersion);
    // Whether installing a service needs a relaunch with administrator rights.
    // The service manager of this platform installs the user's own services:
    // false.
    virtual bool RelanceAdministrateurNecessaire();
    // Starts the program with administrator rights and waits at most 5,000 ms.
    virtual bool LancerEnAdministrateur(const QString& AProgramme, const QStringList& AArguments);
    // Whether the instance slot of that name is taken by another process.
    virtual bool EstDejaLancee(const QString& ANom, const QString& AClasse);
    virtual void OuvrirAdresse(const QString& AAdresse);
};

// The current application as the common level; raises when it is not one.
TApplicationCommuneOrvandel* ApplicationCommune();

} // namespace vsm
