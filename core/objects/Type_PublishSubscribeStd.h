#pragma once
// The words of the application's event paths and the names of the operations
// they carry.

#include <QtCore/QLatin1String>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

namespace vsm {

inline constexpr QLatin1String cEvtMono("MONO");
inline constexpr QLatin1String cEvtOn("ON");
inline constexpr QLatin1String cEvtOff("OFF");
inline constexpr QLatin1String cEvtApplication("APPLICATION");
inline constexpr QLatin1String cEvtBase("BASE");
inline constexpr QLatin1String cEvtXics("XICS");
inline constexpr QLatin1String cEvtParamBase("PARAMBASE");
inline constexpr QLatin1String cEvtApi("API");
inline constexpr QLatin1String cEvtApiCoursNormal("APICoursNormal");
inline constexpr QLatin1String cEvtRessource("RESSOURCE");
inline constexpr QLatin1String cEvtConseil("conseil");
inline constexpr QLatin1String cEvtParametreUtilisateur("ParametreUtilisateur");

enum TypeOperation : uint8_t {
    cNotifGenerique,
    cNotifAvantCreation,
    cNotifApresCreation,
    cNotifAvantModification,
    cNotifApresModification,
    cNotifAvantSuppression,
    cNotifApresSuppression,
};
inline constexpr int cNbTypeOperation = 7;

enum TypeOperationOuverture : uint8_t {
    cNotifAvantOuverture,
    cNotifApresOuverture,
    cNotifAvantFermeture,
    cNotifApresFermeture,
};
inline constexpr int cNbTypeOperationOuverture = 4;

// "NotifGenerique", "AvantCreation", ... "ApresSuppression"; empty outside the range.
QString NomTypeOperation(TypeOperation AOperation);
// "NotifAvantOuverture", ... "NotifApresFermeture"; empty outside the range.
QString NomTypeOperationOuverture(TypeOperationOuverture AOperation);

// Conversions between a value and an event path. Each user that needs one
// defines the instance for its own type.
class TOvEvent {
public:
    template <class T>
    static QStringList ToEvent(const T& AValeur);
    template <class T>
    static T FromEvent(const QStringList& AEvenement);
};

} // namespace vsm
