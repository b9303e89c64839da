#pragma once
// The work session of a stored base, a start/stop switch whose changes are
// announced to listeners (a started session is what the list of open bases
// reports as a modified base), and the save-as information.

#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Evenement.h"

#include <QtCore/QString>

namespace vsm {

class TGestionnaireInvocateursMultiples;

struct ISessionDeTravail : IInterface {
    static constexpr TGUID IID = "{D4A1E83B-5C27-4F9E-B06A-18E3C7F2D950}"_guid;
    virtual void Terminer() = 0;
    virtual void Debuter() = 0;
    virtual bool EstActive() = 0;
};

using TSessionDeTravailChangeEvent = TEvenement<void(ISessionDeTravail* ASession)>;

// A change calls the TSessionDeTravailChangeEvent listeners of the invoker
// manager. Nothing starts with this class itself (PeutDebuter answers false);
// an edition's descendant decides.
class TNetSessionDeTravail : public TObjetInterfacable, public ISessionDeTravail {
    VSM_INTERFACES(TObjetInterfacable, ISessionDeTravail)
public:
    // The invoker manager is not owned; AInterface is held until destruction.
    TNetSessionDeTravail(TGestionnaireInvocateursMultiples* AGestionnaire, IPtr<IInterface> AInterface);
    ~TNetSessionDeTravail() override;

    virtual bool PeutDebuter();
    void Terminer() override;
    void Debuter() override;
    bool EstActive() override { return FActive; }

private:
    void Diffuser();

    TGestionnaireInvocateursMultiples* FGestionnaire;
    bool FActive = false;
    IPtr<IInterface> FInterface;
};

// Tells the save-as of a stored base whether to ask the user for a file name
// or to use an imposed one.
class TInfosFichierEnregistrerSous {
public:
    void InitChoixImpose(const QString& ANomFichierControle);
    void InitChoixUtilisateur(const QString& AInitialDir);

    bool FChoixUtilisateur = false;
    QString FInitialDir;
    QString FNomFichierControle;
};

} // namespace vsm
