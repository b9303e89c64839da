#include "model/tables/I_GestionBaseUtilisateurs.h"

#include "core/journal/DebugLogger.h"

#include <exception>

namespace vsm::I_GestionBaseUtilisateurs {

namespace {

template <class T>
T* TableDeLaBase(T* (IGestionBaseUtilisateursTables::*ALecture)(), const char* ANom) {
    try {
        if (IPtr<IGestionBaseUtilisateursTables> base = GetGestionBaseUtilisateurs())
            return (base.get()->*ALecture)();
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Base utilisateurs, %1 : %2").arg(QLatin1String(ANom), e.Message()));
    } catch (const std::exception& e) {
        DebugLogger().logln(
            QStringLiteral("Base utilisateurs, %1 : %2").arg(QLatin1String(ANom), QString::fromUtf8(e.what())));
    }
    return nullptr;
}

} // namespace

IPtr<IGestionBaseUtilisateursTables> GetGestionBaseUtilisateurs() {
    return Extension<IGestionBaseUtilisateursTables>();
}

TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs() {
    return TableDeLaBase(&IGestionBaseUtilisateursTables::GetTableGroupesUtilisateurs, "GetTableGroupesUtilisateurs");
}

TXiUtilisateur* GetTableUtilisateurs() {
    return TableDeLaBase(&IGestionBaseUtilisateursTables::GetTableUtilisateurs, "GetTableUtilisateurs");
}

TXiProfilServeur* GetTableProfilsServeur() {
    return TableDeLaBase(&IGestionBaseUtilisateursTables::GetTableProfilsServeur, "GetTableProfilsServeur");
}

TAffectationsUtilisateurs* GetAffectationsUtilisateurs() {
    return TableDeLaBase(&IGestionBaseUtilisateursTables::GetAffectationsUtilisateurs, "GetAffectationsUtilisateurs");
}

} // namespace vsm::I_GestionBaseUtilisateurs
