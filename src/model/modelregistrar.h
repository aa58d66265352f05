#ifndef MODELREGISTRAR_H
#define MODELREGISTRAR_H

#include "modelmanager.h"

#include <QString>

// How a model becomes a registered singleton. Every model class does the same:
//
//   // devicecommodel.h
//   class DeviceComModel : public BaseModel
//   {
//       Q_OBJECT
//   public:
//       static DeviceComModel *getInstance();
//       explicit DeviceComModel(QObject *parent = nullptr);
//       ...
//   };
//
//   // devicecommodel.cpp
//   #include "devicecommodel.h"
//   #include "modelregistrar.h"
//
//   REGISTER_MODEL(DeviceComModel)
//
//   DeviceComModel::DeviceComModel(QObject *parent) : BaseModel(parent) { ... }
//
// REGISTER_MODEL(Class) defines Class::getInstance(), which creates the one
// instance with `new Class()` on first use (function-local static `__instance`,
// never deleted), and a file-scope registrar object `__TEMP_OBJECT` of class
// `__RIGISTER_MODEL_HELPER_CLASS_Class` whose constructor registers that
// instance with the registry under the name "Class" during static
// initialisation, before main() runs. The registrar lives in an anonymous
// namespace, so the same names in every model's file do not clash.
//
// Use it once per model, in the model's own .cpp, at file scope (outside any
// namespace). The registered name is exactly the class name. A model whose
// constructor fetches another model from the registry relies on that model's
// file being linked (and so initialised) earlier.
#define REGISTER_MODEL(Class)                                                                  \
    Class *Class::getInstance()                                                                \
    {                                                                                          \
        static Class *const __instance = new Class();                                          \
        return __instance;                                                                     \
    }                                                                                          \
    namespace {                                                                                \
    class __RIGISTER_MODEL_HELPER_CLASS_##Class                                                \
    {                                                                                          \
    public:                                                                                    \
        __RIGISTER_MODEL_HELPER_CLASS_##Class()                                                \
        {                                                                                      \
            ModelManager::getInstance()->registerModelClass(QStringLiteral(#Class), Class::getInstance()); \
        }                                                                                      \
    };                                                                                         \
    const __RIGISTER_MODEL_HELPER_CLASS_##Class __TEMP_OBJECT;                                 \
    }

#endif
