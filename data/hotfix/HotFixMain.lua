-- The sample hot-fix module: the client's road after start-up. On the login click it
-- logs in to the lobby, changes to the main procedure, finds a match (300, the
-- confirmation 304 answered with 305, the room 400), connects the frame-server link,
-- creates, adds and loads the game procedure, reports the game over to the frame
-- server (410), uploads the replay when the server answers (411, then 308 to the
-- lobby) and, when the lobby confirms (309), disconnects, changes back to the main
-- procedure and removes the game procedure. A frame-server link that goes down (101)
-- opens the network alert.
--
-- The host runs this file once to define the entry table; the bound classes are used
-- only from the entry points and handlers, never while the file loads.

HotFix = HotFix or {}
HotFix.HotFixMain = {}
local M = HotFix.HotFixMain

-- The events this system sends to the module.
local LoginClick_Msg = 10
local GameOver_Msg = 100
local InGameDrops_Msg = 101

local Main_Player = 0      -- GamePlayerData.PlayerType
local OnlineServer = 0     -- Procedure_Game's server type for a frame-server match
local MatchingType = 1     -- a free match
local MatchingGame = 1     -- the lobby picks the room's game; this is what is asked
local MatchingSkin = 1

-- The road's steps; handlers only record what arrived, and the frame's update acts
-- on it, so nothing runs inside the network's dispatch or the world's turn.
local Step = {
  Idle = "Idle", WaitLobby = "WaitLobby", LoggingIn = "LoggingIn", Matching = "Matching",
  Playing = "Playing", GameOver = "GameOver", Reported = "Reported", Uploading = "Uploading",
  Done = "Done",
}

local road = {}

local function Reset()
  road = {
    step = Step.Idle,
    uid = 0,             -- the user's id, from the login answer
    loggedIn = false,
    loginRefused = false,
    room = nil,          -- CreateRoom_Req
    result = nil,        -- GameOver_Data
    gameOverAnswered = false,
    replayUploaded = false,
    linkDropReported = false,
    handlers = {},       -- { manager, id, fn } of every listener added
  }
end
Reset()

local function Tcp() return NetWorkManagerComponent.Instance().TcpNetWorkManager end
local function Kcp() return NetWorkManagerComponent.Instance().KcpNetWorkManager end
local function Fsm() return ProcedureManagerComponent.Instance().ProcedureManager.Fsm end

local function MainPlayerId(start)
  local players = start.MLsGamePlayerData
  for i = 0, players.Count - 1 do
    local p = players[i]
    if p.MType == Main_Player then return p.Id end
  end
  return 0
end

local function Listen(manager, id, fn)
  manager.EventMsgPool:AddEvent(id, fn)
  road.handlers[#road.handlers + 1] = { manager = manager, id = id, fn = fn }
end

-- Protected one by one: at shutdown a network manager may already be gone, and the
-- others must still lose their listeners.
local function RemoveHandlers()
  for _, h in ipairs(road.handlers) do
    local ok, err = pcall(function() h.manager.EventMsgPool:RemoveEvent(h.id, h.fn) end)
    if not ok then Debug.LogWarning("hot-fix: a listener could not be removed: " .. tostring(err)) end
  end
  road.handlers = {}
end

local function Fail(why)
  Debug.LogError("match: failed: " .. why)
  RemoveHandlers()
  road.step = Step.Done
end

local function Finish()
  local fsm = Fsm()
  fsm:ChangeState("Procedure_Main")
  fsm:RemoveFsmState("Procedure_Game")
  RemoveHandlers()
  road.step = Step.Done
end

-- Lobby answers ------------------------------------------------------------------

local function OnLogin(msgBase)
  local res = msgBase:Deserialize("Login_Res")
  if res ~= nil and res.MResult == 1 then
    road.uid = res.MUserDataMsg.Id
    road.loggedIn = true
  else
    road.loginRefused = true
  end
end

-- Answered at once: the lobby waits for it before it makes the room.
local function OnConfirmMatching()
  local yes = Msg.New("ConfirmMatching_Res")
  yes.MResult = 1
  yes.MMatchingType = MatchingType
  Debug.Log("lobby: matching confirmed (304 -> 305)")
  Tcp():SendReplyMsg(MsgBase.CreateMsgBase(NetMsgEnum.ConfirmMatching_Res, yes))
end

local function OnRoom(msgBase)
  road.room = msgBase:Deserialize("CreateRoom_Req")
end

local function OnReplayStored()
  if road.step == Step.Uploading then road.replayUploaded = true end
end

-- Frame-server answers -----------------------------------------------------------

local function OnGameOverAnswer()
  road.gameOverAnswered = true
end

-- The game procedure answers the start; this only tells the road.
local function OnGameStart()
  Debug.Log("frame server: start (408), answered (409); play begins")
end

local function AddHandlers()
  local tcp, kcp = Tcp(), Kcp()
  Listen(tcp, NetMsgEnum.Login_Res, OnLogin)
  Listen(tcp, NetMsgEnum.ConfirmMatching_Req, OnConfirmMatching)
  Listen(tcp, NetMsgEnum.CreateRoom_Req, OnRoom)
  Listen(tcp, NetMsgEnum.SendReplayData_Res, OnReplayStored)
  Listen(kcp, NetMsgEnum.GameOver_Res, OnGameOverAnswer)
  Listen(kcp, NetMsgEnum.GameStart_Req, OnGameStart)
end

-- The road, one step per frame ---------------------------------------------------

local function SendLogin()
  local tcp = Tcp()
  local login = Msg.New("Login_Req")
  login.MAccount = tcp.Account
  login.MGameVersion = ConfigManagerComponent.Instance().GameConfig.Game_Version
  login.MPlatform = SDKManagerComponent.Instance().SDKPlugin.Platform
  Debug.Log("lobby: connected; login (200)")
  tcp:SendLockMsg(MsgBase.CreateMsgBase(NetMsgEnum.Login_Req, login))
end

local function SendMatching()
  local enter = Msg.New("EnterMatching_Req")
  enter.MUid = road.uid
  enter.MMatchingType = MatchingType
  enter.MGameType = MatchingGame
  enter.MSkin = MatchingSkin
  Debug.Log("lobby: connected; matching (300)")
  Tcp():SendLockMsg(MsgBase.CreateMsgBase(NetMsgEnum.EnterMatching_Req, enter))
end

local function StartMatch(start)
  local fsm = Fsm()
  local game = Procedure_Game.New()
  game.IServer_Type = OnlineServer
  fsm:CreateFsmState(game)
  fsm:ChangeState("Procedure_Game")
  -- The machine holds the procedure now; work on the one it holds.
  game = fsm:GetState("Procedure_Game")
  game:SetLoadData(Msg.New("RoomData"), start)
  Debug.Log(string.format("match: game type %d, seed %d, online (ServerPlayer)", start.MGameType, start.MSeed))
  if not game:Load() then
    Fail(game.LoadFailure)
    return
  end
  Debug.Log("frame server: ready sent (406, 100)")
  road.step = Step.Playing
end

local function ConnectFrameServer(room)
  Debug.Log(string.format("lobby: room (400), frame server %s:%s", room.MIp, room.MPort))
  local port = math.tointeger(tonumber(room.MPort))
  if port == nil then
    Fail("the room's frame-server port is not a number: " .. room.MPort)
    return
  end
  local kcp = Kcp()
  kcp:StartConnect(room.MIp, port, Tcp().Account)
  local login = Msg.New("PLogin_Req")
  login.MUid = tostring(MainPlayerId(room.MStartGameData))
  kcp:KcpSend(MsgBase.CreateMsgBase(NetMsgEnum.PLogin_Req, login))
  StartMatch(room.MStartGameData)
end

local function ReportGameOver()
  local game = Fsm():GetState("Procedure_Game")
  local player = game and game.GamePlayer
  local turns = player and player.FrameCount or 0
  Debug.Log(string.format("match: game over after %d turns", turns))
  local start = road.room.MStartGameData
  local report = Msg.New("GameOver_Req")
  report.MUid = MainPlayerId(start)
  report.MGameOverData = road.result
  report.MStartGameData = start
  Kcp():KcpSend(MsgBase.CreateMsgBase(NetMsgEnum.GameOver_Req, report))
  Debug.Log("frame server: game over reported (410)")
  road.step = Step.Reported
end

local function UploadReplay()
  Debug.Log("frame server: game over answered (411); replay upload (308)")
  local game = Fsm():GetState("Procedure_Game")
  if game == nil or not game:SendReplayData(1) then
    Fail("the replay could not be uploaded")
    return
  end
  road.step = Step.Uploading
end

local function Update(dt, realDt)
  local step = road.step
  if step == Step.WaitLobby then
    local peer = Tcp().TcpPeer
    if peer ~= nil and peer:IsConnected() then
      SendLogin()
      road.step = Step.LoggingIn
    end
  elseif step == Step.LoggingIn then
    if road.loginRefused then
      Fail("the lobby refused the login")
    elseif road.loggedIn then
      Debug.Log("lobby: logged in (201), user " .. tostring(road.uid))
      local fsm = Fsm()
      if not fsm:IsInState("Procedure_Main") then fsm:ChangeState("Procedure_Main") end
      SendMatching()
      road.step = Step.Matching
    end
  elseif step == Step.Matching then
    if road.room ~= nil then ConnectFrameServer(road.room) end
  elseif step == Step.GameOver then
    ReportGameOver()
  elseif step == Step.Reported then
    if road.gameOverAnswered then UploadReplay() end
  elseif step == Step.Uploading then
    if road.replayUploaded then
      Debug.Log("lobby: replay stored (309)")
      Kcp():DisConnect()
      Finish()
    end
  end
end

-- Entry points -------------------------------------------------------------------

function M.Init()
  Reset()
  HotfixModule.Instance().Update_Act = Update
  Debug.Log("hot-fix: module started")
end

function M.Shutdown()
  RemoveHandlers()
  HotfixModule.Instance().Update_Act = nil
  road.step = Step.Done
end

function M.HandleEvent_HotFix(id, sender, param)
  if id == LoginClick_Msg then
    if road.step ~= Step.Idle then return end  -- one road per start
    AddHandlers()
    road.step = Step.WaitLobby
  elseif id == GameOver_Msg then
    if road.step ~= Step.Playing then return end
    -- Acted on between frames, never inside the world's turn.
    road.result = sender or Msg.New("GameOver_Data")
    road.step = Step.GameOver
  elseif id == InGameDrops_Msg then
    if road.linkDropReported then return end
    road.linkDropReported = true
    Debug.Log("match: the frame-server link is down (101)")
    if UIManagerComponent ~= nil then
      UIManagerComponent.Instance():OpenInstanceUIWindow("Alert_Net_Window", 300)
    end
  end
end
