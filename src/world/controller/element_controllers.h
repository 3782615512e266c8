#pragma once

#include "world/model/records.h"

namespace scurrabel {

/// The controller of something that the managers steer: it only keeps the record.
template <class Record>
struct RecordController : IController {
    explicit RecordController(std::shared_ptr<Record> record = nullptr) : record(std::move(record)) {}

    std::shared_ptr<Record> record;
};

using LevelController = RecordController<LevelModel>;
using SectorController = RecordController<SectorModel>;
using UnitController = RecordController<UnitModel>;
using LevelElementController = RecordController<LevelElementModel>;

} // namespace scurrabel
